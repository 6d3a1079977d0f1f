# "Rename extensions with Extora" on one local folder in GNOME Files (Nautilus), which reads no
# action files: a menu provider for nautilus-python (python3-nautilus), loaded from
# share/nautilus-python/extensions/. It opens `extora --folder DIR` and waits for nothing.
import shutil

from gi.repository import GLib, GObject, Nautilus

# The item's label by language, as the other file managers' actions name it.
LABELS = {
    "de": "Endungen mit Extora umbenennen",
    "es": "Renombrar extensiones con Extora",
    "fr": "Renommer les extensions avec Extora",
    "it": "Rinomina le estensioni con Extora",
    "ja": "Extora で拡張子を変更",
    "ko": "Extora로 확장자 바꾸기",
    "pt_BR": "Renomear extensões com o Extora",
    "ru": "Переименовать расширения в Extora",
    "zh_CN": "用 Extora 更改扩展名",
}


def label():
    """The label in the first of the user's languages that has one, else English."""
    for name in GLib.get_language_names():
        language = name.split(".")[0].split("@")[0]
        if language in LABELS:
            return LABELS[language]
    return "Rename extensions with Extora"


class ExtoraMenuProvider(GObject.GObject, Nautilus.MenuProvider):
    # Nautilus 43 (API 4.0) passes the selection alone; earlier versions the window first.
    def get_file_items(self, *args):
        files = args[-1]
        if len(files) != 1 or shutil.which("extora") is None:
            return []
        folder = files[0]
        if not folder.is_directory() or folder.get_uri_scheme() != "file":
            return []
        path = folder.get_location().get_path()
        if not path:
            return []
        item = Nautilus.MenuItem(
            name="Extora::RenameExtensions", label=label(), icon="io.github.extora.Extora"
        )
        item.connect("activate", self.open_extora, path)
        return [item]

    def open_extora(self, item, path):
        GLib.spawn_async(["extora", "--folder", path], flags=GLib.SpawnFlags.SEARCH_PATH)
