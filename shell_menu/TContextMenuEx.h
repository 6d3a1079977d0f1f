#pragma once

#include "platform/com/IMalloc.h"
#include "platform/com/WinTypes.h"
#include "platform/commands/CommandOffsets.h"
#include "platform/menus/Menus.h"
#include "platform/shell/IShellFolder.h"

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct IContextMenu;

// Shows the shell's context menu for items of one folder and carries out the choice; fills the
// menu's Send To submenu from the user's Send To folder and carries out a Send To choice as the
// shell's copy of the items followed by the paste command of the chosen target.
//
// Items come as a packed item list: `count` (1..1024) item identifiers of children of `parent`
// laid back to back and ended by one 16-bit zero (a one-item list is a packed list of count 1;
// ConcatIDLists joins more). The caller keeps the list and `parent`; the component reads them
// only during the call, and frees every copy it makes before returning.
//
// Its one message (" InvokeCommand failed! ") goes through menuMessages() (MenuMessages.h); the
// menu's choice through platform::menuTracker(). The shell must hand out context menu objects
// (ShellMenuUnit.h) and the shell state must be up (ShellState.h).
class TContextMenuEx : public QObject {
    Q_OBJECT
public:
    // The first id handed to the shell's QueryContextMenu: a command's menu id is this plus its
    // offset (platform/commands/CommandOffsets.h), and 0 stays free for "no choice".
    static constexpr UINT firstCommandId = 1;
    // The menu id of the shell's copy command, which a Send To choice runs first.
    static constexpr UINT copyCommandId = firstCommandId + platform::command::copy;
    // Send To entries take ids sendToFirstId + i. Only sendToMaxEntries entries are offered, all
    // of which a choice maps back to; further items of the Send To folder are left out.
    static constexpr UINT sendToFirstId = 1525;
    static constexpr int sendToMaxEntries = 99;
    // The commands of the control that shows the menu take ids extraFirstId + i, beyond every id
    // the shell's menu object hands out.
    static constexpr UINT extraFirstId = 0x8000;

    // A command of the control that shows the menu (the folder tree's "Refresh"): its caption in
    // the shell's form (a source text of the "ShellMenu" catalogue; a tab before the text of its
    // key), and what choosing it does.
    struct ExtraCommand {
        std::string caption;
        std::function<void()> run;
    };
    // Appended, after a separator, below the shell's own items at every later Popup.
    void SetExtraCommands(std::vector<ExtraCommand> commands) { extra_ = std::move(commands); }

    explicit TContextMenuEx(QObject* owner = nullptr);
    ~TContextMenuEx() override;

    // The stored list of file names, one per line; the component itself never reads it. Assigning
    // copies the lines; null does nothing.
    QStringList& CMFileName() { return cmFileName_; }
    void setCMFileName(const QStringList* lines);

    // Shows the menu at `screenPoint` (owned by `owner`) and runs the chosen command. True when a
    // command was carried out successfully (for Send To: both the copy and the paste). False when
    // the arguments are refused (null owner, parent or items, count outside 1..1024, fewer items
    // than `count`), the menu could not be built, the user dismissed it or the command failed.
    // Virtual so that controls can be tested with a recording stand-in.
    virtual bool Popup(HWND owner, IShellFolder* parent, LPCITEMIDLIST items, int count,
                       QPoint screenPoint);

    // Carries out row `index` (0 create link, 1 delete, 2 properties, 3 cut, 4 copy, 5 paste) of
    // the fixed command table on `item` (a one-item list of `folder`) without showing a menu.
    // False for null arguments, an index above 5, attributes not answered with S_OK, a missing
    // required attribute (rows 0..4), a menu without an enabled paste item (row 5), or a failed
    // command (with the message).
    bool InvokeItemCommand(HWND owner, IShellFolder* folder, LPCITEMIDLIST item,
                           std::uint8_t index);

    // The 1-based position of the first item of `menu` (submenus not entered) that is neither
    // grayed, disabled nor a separator and whose caption holds `text` first at the 1-based byte
    // `position`; -1 when there is none.
    int FindMenuItem(HMENU menu, const std::string& text, int position);

private:
    // What FillSendTo and RunSendTo share with the Popup they are steps of.
    struct PopupContext {
        HWND owner;
        IShellFolder* desktop;
        IMalloc* allocator;
    };

    bool FillSendTo(HMENU menu, const PopupContext& context);
    std::vector<ExtraCommand> extra_;
    bool RunSendTo(int entry, const PopupContext& context);
    // Runs the command `verb` (a command id - 1); on failure shows the message.
    bool InvokeVerb(IContextMenu* menuObject, HWND owner, UINT verb);

    QStringList cmFileName_;
};
