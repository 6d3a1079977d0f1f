#pragma once

#include "platform/com/WinTypes.h"

#include <QtGlobal>

// The offsets of the shell's context menu commands from the first id given to
// QueryContextMenu, and their captions. Captions put the mnemonic in parentheses after the word,
// so that "(&N)" stands first at byte 5 of the Send To item and "(&P)" at byte 9 of the paste item.
// The menu keeps these source captions; the menu on the screen shows them translated (context
// "ShellMenu", see QMenuTracker), so the positions hold in every language.
namespace platform::command {

inline constexpr UINT open = 0;
inline constexpr UINT createLink = 16;
inline constexpr UINT remove = 17;
inline constexpr UINT rename = 18;
inline constexpr UINT properties = 19;
inline constexpr UINT cut = 24;
inline constexpr UINT copy = 25;
inline constexpr UINT paste = 26;
inline constexpr UINT sendToPlaceholder = 27; // the grayed first item of the Send To submenu

inline constexpr const char* openCaption = QT_TRANSLATE_NOOP("ShellMenu", "Open(&O)");
inline constexpr const char* sendToCaption = QT_TRANSLATE_NOOP("ShellMenu", "Send(&N)");
inline constexpr const char* sendToPlaceholderCaption = QT_TRANSLATE_NOOP("ShellMenu", "(empty)");
inline constexpr const char* cutCaption = QT_TRANSLATE_NOOP("ShellMenu", "Cut(&T)");
inline constexpr const char* copyCaption = QT_TRANSLATE_NOOP("ShellMenu", "Copy(&C)");
inline constexpr const char* pasteCaption = QT_TRANSLATE_NOOP("ShellMenu", "Paste in(&P)");
inline constexpr const char* createLinkCaption = QT_TRANSLATE_NOOP("ShellMenu", "Create link(&S)");
inline constexpr const char* removeCaption = QT_TRANSLATE_NOOP("ShellMenu", "Delete(&D)");
inline constexpr const char* renameCaption = QT_TRANSLATE_NOOP("ShellMenu", "Rename(&M)");
inline constexpr const char* propertiesCaption = QT_TRANSLATE_NOOP("ShellMenu", "Properties(&R)");

} // namespace platform::command
