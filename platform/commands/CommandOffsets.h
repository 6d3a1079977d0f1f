#pragma once

#include "platform/com/WinTypes.h"

// The offsets of the shell's context menu commands from the first id given to
// QueryContextMenu, and their captions. Captions put the mnemonic in parentheses after the word,
// so that "(&N)" stands first at byte 5 of the Send To item and "(&P)" at byte 9 of the paste item.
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

inline constexpr const char* openCaption = "Open(&O)";
inline constexpr const char* sendToCaption = "Send(&N)";
inline constexpr const char* sendToPlaceholderCaption = "(empty)";
inline constexpr const char* cutCaption = "Cut(&T)";
inline constexpr const char* copyCaption = "Copy(&C)";
inline constexpr const char* pasteCaption = "Paste in(&P)";
inline constexpr const char* createLinkCaption = "Create link(&S)";
inline constexpr const char* removeCaption = "Delete(&D)";
inline constexpr const char* renameCaption = "Rename(&M)";
inline constexpr const char* propertiesCaption = "Properties(&R)";

} // namespace platform::command
