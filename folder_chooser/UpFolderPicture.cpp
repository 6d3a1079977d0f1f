/*
 * Draws a small icon from a character grid held in the code, so no image file is needed. Each
 * character becomes a palette index in an 8-bit image, which is then converted to 32-bit colour so
 * that the background can be made transparent. The colour to clear is read from the picture's
 * lower-left pixel.
 */
#include "folder_chooser/UpFolderPicture.h"

#include <QImage>
#include <array>
#include <string_view>

namespace {

constexpr int pictureWidth = 18;
constexpr int pictureHeight = 16;

// One character per pixel; '.' is the background, which the lower-left pixel carries.
constexpr std::array<std::string_view, pictureHeight> rows = {
    "..............k...", //
    ".............kkk..", //
    "............kkkkk.", //
    "...........kkkkkkk", //
    "..kkkk........kk..", //
    ".kwyyyk.......kk..", //
    "kkkkkkkkkkkk..kk..", //
    "kwyyyyyyyyyok.kk..", //
    "kyyyyyyyyyyok.kk..", //
    "kyyyyyyyyyyokkkk..", //
    "kyyyyyyyyyyokkkk..", //
    "kyyyyyyyyyyok.....", //
    "kyyyyyyyyyyok.....", //
    "kooooooooooook....", //
    "kkkkkkkkkkkkk.....", //
    "..................", //
};

// A missing row would be an empty view of size 0 and fails here too, so the unchecked rows[y][x]
// below stays in range.
constexpr bool rowsHaveWidth() {
    for (std::string_view row : rows)
        if (row.size() != pictureWidth)
            return false;
    return true;
}
static_assert(rowsHaveWidth());

// The 16 colours of the standard palette; the picture's letters index into it.
const QList<QRgb>& standardPalette() {
    static const QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return palette;
}

int paletteIndex(char pixel) {
    switch (pixel) {
    case 'k':
        return 0; // black
    case 'o':
        return 3; // olive
    case 'y':
        return 11; // yellow
    case 'w':
        return 15; // white
    // A mistyped letter also lands here and ends up transparent.
    default:
        return 13; // fuchsia, the background
    }
}

} // namespace

QPixmap upFolderPicture() {
    QImage picture(pictureWidth, pictureHeight, QImage::Format_Indexed8);
    picture.setColorTable(standardPalette());
    // For an indexed image setPixel takes a palette index, not a colour: 'y' stores 11.
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x)
            picture.setPixel(x, y, static_cast<uint>(paletteIndex(rows[y][x])));

    // pixel() returns the palette's colour, not the index, with alpha 255, so it compares equal to
    // the converted pixels.
    const QRgb transparent = picture.pixel(0, pictureHeight - 1);
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x)
            if (shown.pixel(x, y) == transparent)
                shown.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(shown);
}
