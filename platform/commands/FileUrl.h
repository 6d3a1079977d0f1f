#pragma once

// File URLs moved to platform/text, where the shell's link files read them too.
#include "platform/text/FileUrl.h"
