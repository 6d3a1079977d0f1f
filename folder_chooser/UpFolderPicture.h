#pragma once

#include <QPixmap>

// The picture of the "上へ" button: an 18 × 16 folder with an upward arrow in the 16 colours of
// the standard palette, every pixel of the colour of its lower-left pixel transparent.
QPixmap upFolderPicture();
