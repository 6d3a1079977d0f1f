#include "platform/shell/SendToFolder.h"

#include "platform/fs/MakeFolders.h"
#include "platform/shell/LinkFile.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

bool ensureSendToFolder(const ShellPaths& paths) {
    struct stat st {};
    if (stat(paths.sendTo.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (!makeFolders(paths.sendTo, 0755))
        return false;
    // The links are a convenience: the folder is usable without them. They carry their names in
    // the languages Extora speaks, as desktops name these folders, so that each user reads them
    // in theirs.
    writeLinkFile(paths.sendTo + "/Home.desktop", "Home", paths.home,
                  {{"de", "Persönlicher Ordner"},
                   {"es", "Carpeta personal"},
                   {"fr", "Dossier personnel"},
                   {"it", "Cartella home"},
                   {"ja", "ホーム"},
                   {"ko", "홈"},
                   {"pt_BR", "Pasta pessoal"},
                   {"ru", "Домашняя папка"},
                   {"zh_CN", "主文件夹"}});
    writeLinkFile(paths.sendTo + "/Desktop.desktop", "Desktop", paths.desktop,
                  {{"de", "Schreibtisch"},
                   {"es", "Escritorio"},
                   {"fr", "Bureau"},
                   {"it", "Scrivania"},
                   {"ja", "デスクトップ"},
                   {"ko", "바탕 화면"},
                   {"pt_BR", "Área de trabalho"},
                   {"ru", "Рабочий стол"},
                   {"zh_CN", "桌面"}});
    return true;
}

} // namespace platform
