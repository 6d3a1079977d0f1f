<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>FileContextMenu</name>
    <message>
        <source>Pasting files...</source>
        <translation>Dateien werden eingefügt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MenuMessages</name>
    <message>
        <source> InvokeCommand failed! </source>
        <translation> Der Befehl ist fehlgeschlagen! </translation>
    </message>
    <message>
        <source> TContextMenuEx component version 2.05</source>
        <translation> TContextMenuEx-Komponente Version 2.05</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 Bytes)</translation>
    </message>
    <message>
        <source>, owner %1, group %2</source>
        <translation>, Eigentümer %1, Gruppe %2</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Verknüpfung zu %1</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Element</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Eigenschaften von %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Berechtigungen:</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
</context>
<context>
    <name>ShellMenu</name>
    <message>
        <source>Open(&amp;O)</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Send(&amp;N)</source>
        <translation>Se&amp;nden an</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Paste in(&amp;P)</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Create link(&amp;S)</source>
        <translation>&amp;Verknüpfung erstellen</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Rename(&amp;M)</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Properties(&amp;R)</source>
        <translation>Eigensc&amp;haften</translation>
    </message>
    <message>
        <source>Refresh(&amp;E)	F5</source>
        <translation>Aktual&amp;isieren	F5</translation>
    </message>
</context>
<context>
    <name>ShellMessages</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the link points to an address of type &quot;%2&quot;; only local files and web pages (http, https) are opened</source>
        <translation>„%1“ kann nicht geöffnet werden: Die Verknüpfung zeigt auf eine Adresse der Art „%2“; geöffnet werden nur lokale Dateien und Webseiten (http, https)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no application opens it</source>
        <translation>„%1“ kann nicht geöffnet werden: Keine Anwendung öffnet es</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard holds no files</source>
        <translation>In „%1“ kann nicht eingefügt werden: Die Zwischenablage enthält keine Dateien</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>„%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>Move these %n items to the trash?</source>
        <translation>
            <numerusform>Dieses %n Element in den Papierkorb verschieben?</numerusform>
            <numerusform>Diese %n Elemente in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Verknüpfung erstellen</translation>
    </message>
    <message>
        <source>Cannot create a link to &quot;%1&quot;: %2</source>
        <translation>Verknüpfung zu „%1“ kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: the new name is too long</source>
        <translation>„%1“ kann nicht umbenannt werden: Der neue Name ist zu lang</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Cannot drag &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gezogen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read the properties of &quot;%1&quot;: %2</source>
        <translation>Die Eigenschaften von „%1“ können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;: %2.</source>
        <translation>Ordner „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: this item cannot be renamed.</source>
        <translation>„%1“ kann nicht umbenannt werden: Dieses Element lässt sich nicht umbenennen.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden: %3.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: its name cannot be written: %3.</source>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden: Sein Name kann nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it is a special file</source>
        <translation>„%1“ kann nicht kopiert werden: Es ist eine Spezialdatei</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it was replaced while it was being copied</source>
        <translation>„%1“ kann nicht kopiert werden: Es wurde während des Kopierens ersetzt</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: it was replaced while it was being made</source>
        <translation>„%1“ kann nicht angelegt werden: Es wurde während des Anlegens ersetzt</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht verschoben werden: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot; from the moved source: it was added or changed during the move and was not copied, so it is left in place</source>
        <translation>„%1“ kann nicht aus der verschobenen Quelle entfernt werden: Es kam während des Verschiebens hinzu oder wurde geändert und nicht kopiert, daher bleibt es an seinem Platz</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: it is not a folder</source>
        <translation>In „%1“ kann nicht eingefügt werden: Es ist kein Ordner</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: not an absolute path of an entry</source>
        <translation>„%1“ kann nicht eingefügt werden: Kein absoluter Pfad eines Eintrags</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot; into &quot;%2&quot;: the destination is inside the folder itself</source>
        <translation>„%1“ kann nicht in „%2“ eingefügt werden: Das Ziel liegt im Ordner selbst</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: its folders are nested more than %2 levels deep, more than can be open at once</source>
        <translation>„%1“ kann nicht eingefügt werden: Seine Ordner sind mehr als %2 Ebenen tief verschachtelt, mehr als gleichzeitig geöffnet sein können</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: no free name in &quot;%2&quot;</source>
        <translation>„%1“ kann nicht eingefügt werden: Kein freier Name in „%2“</translation>
    </message>
    <message>
        <source> (%1 more entries left so)</source>
        <translation> (%1 weitere Einträge ebenso belassen)</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is a symbolic link</source>
        <translation>der Papierkorbordner „%1“ ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is not a folder</source>
        <translation>der Papierkorbordner „%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; belongs to another user</source>
        <translation>der Papierkorbordner „%1“ gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; can be written by other users</source>
        <translation>der Papierkorbordner „%1“ ist für andere Benutzer beschreibbar</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2</source>
        <translation>„%1“ kann nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2, so other users could read or replace what is put there</source>
        <translation>„%1“ kann nicht in den Papierkorb verschoben werden: %2, andere Benutzer könnten also lesen oder ersetzen, was dort abgelegt wird</translation>
    </message>
    <message>
        <source>an item of that name already exists</source>
        <translation>ein Element dieses Namens gibt es schon</translation>
    </message>
    <message>
        <source>the name is not valid (empty, &quot;.&quot;, &quot;..&quot;, or holding &quot;/&quot;)</source>
        <translation>der Name ist ungültig (leer, „.“, „..“ oder mit „/“)</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard&apos;s list of files is larger than %2 MiB</source>
        <translation>In „%1“ kann nicht eingefügt werden: Die Liste der Dateien in der Zwischenablage ist größer als %2 MiB</translation>
    </message>
</context>
<context>
    <name>ShellNames</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>Systemordner</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Wurzel</translation>
    </message>
</context>
<context>
    <name>TFolderOpenForm</name>
    <message>
        <source>フォルダーの選択</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>アドレス：</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>選択フォルダ名：</source>
        <translation>Gewählter Ordner:</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source> フォルダ</source>
        <translation> Ordner</translation>
    </message>
</context>
<context>
    <name>extora::MessageTexts</name>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Normal end</source>
        <translation>Normal beendet</translation>
    </message>
    <message>
        <source>Preview: %1, %2</source>
        <translation>Vorschau: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would fail</source>
        <translation>
            <numerusform>%n würde scheitern</numerusform>
            <numerusform>%n würden scheitern</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo the last run in %1? %2</source>
        <translation>Den letzten Lauf in %1 rückgängig machen? %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries get their old names back.</source>
        <translation>
            <numerusform>%n Eintrag erhält seinen alten Namen zurück.</numerusform>
            <numerusform>%n Einträge erhalten ihre alten Namen zurück.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error generation</source>
        <translation>
            <numerusform>%n Fehler aufgetreten</numerusform>
            <numerusform>%n Fehler aufgetreten</numerusform>
        </translation>
    </message>
    <message>
        <source>the result list is written to it</source>
        <translation>die Ergebnisliste wird in diese Datei geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>Nothing to undo: the %n entries of the run have their old names already</source>
        <translation>
            <numerusform>Nichts rückgängig zu machen: %n Eintrag des Laufs hat seinen alten Namen bereits</numerusform>
            <numerusform>Nichts rückgängig zu machen: die %n Einträge des Laufs haben ihre alten Namen bereits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal could not cover %n entries of the run: they were not put back</source>
        <translation>
            <numerusform>Das Journal deckt %n Eintrag des Laufs nicht ab: er wurde nicht zurückbenannt</numerusform>
            <numerusform>Das Journal deckt %n Einträge des Laufs nicht ab: sie wurden nicht zurückbenannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal ends after %n entries, before the run&apos;s end: entries the run renamed after those were not put back</source>
        <translation>
            <numerusform>Das Journal endet nach %n Eintrag, vor dem Ende des Laufs: Einträge, die der Lauf danach umbenannt hat, wurden nicht zurückbenannt</numerusform>
            <numerusform>Das Journal endet nach %n Einträgen, vor dem Ende des Laufs: Einträge, die der Lauf danach umbenannt hat, wurden nicht zurückbenannt</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal %1 could not be marked undone (%2)</source>
        <translation>Das Journal %1 konnte nicht als rückgängig gemacht markiert werden (%2)</translation>
    </message>
    <message>
        <source>The run would rename %1, which holds the journals of the undo (%2): nothing was renamed</source>
        <translation>Der Lauf würde %1 umbenennen, das die Journale zum Rückgängigmachen enthält (%2): nichts wurde umbenannt</translation>
    </message>
    <message>
        <source>%1Folder does not exist!</source>
        <translation>%1Ordner existiert nicht!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read!</source>
        <translation>%1Ordner kann nicht gelesen werden!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read! (%2)</source>
        <translation>%1Ordner kann nicht gelesen werden! (%2)</translation>
    </message>
    <message>
        <source>%1File cannot be made!</source>
        <translation>%1Datei kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file!</source>
        <translation>%1Parameterdatei lässt sich nicht öffnen!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (group or others can write it)</source>
        <translation>%1Parameterdatei lässt sich nicht öffnen! (Gruppe oder andere können sie schreiben)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is another account&apos;s)</source>
        <translation>%1Parameterdatei lässt sich nicht öffnen! (sie gehört einem anderen Konto)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it has more than one name)</source>
        <translation>%1Parameterdatei lässt sich nicht öffnen! (sie hat mehr als einen Namen)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is not a regular file)</source>
        <translation>%1Parameterdatei lässt sich nicht öffnen! (sie ist keine gewöhnliche Datei)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (%2)</source>
        <translation>%1Parameterdatei lässt sich nicht öffnen! (%2)</translation>
    </message>
    <message>
        <source>%1 holds the journals of the undo: nothing was renamed</source>
        <translation>%1 enthält die Journale zum Rückgängigmachen: nichts wurde umbenannt</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 existiert bereits</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1 ist kein gültiger Dateiname</translation>
    </message>
    <message>
        <source>%1 is no longer the entry the run renamed</source>
        <translation>%1 ist nicht mehr der Eintrag, den der Lauf umbenannt hat</translation>
    </message>
    <message>
        <source>The link %1 on the way to %2 was not followed: it is another account&apos;s or lies in a folder others can change. Nothing was renamed</source>
        <translation>Der Verweis %1 auf dem Weg zu %2 wurde nicht verfolgt: Er gehört einem anderen Konto oder liegt in einem Ordner, den andere ändern können. Nichts wurde umbenannt</translation>
    </message>
    <message>
        <source>%1 is no longer the folder the preview listed: nothing was renamed. Preview it again before Execute</source>
        <translation>%1 ist nicht mehr der Ordner, den die Vorschau gezeigt hat: Nichts wurde umbenannt. Bitte vor dem Ausführen erneut eine Vorschau erstellen</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2): nothing was undone</source>
        <translation>Das Journal %1 kann nicht gelesen werden (%2): nichts wurde rückgängig gemacht</translation>
    </message>
    <message>
        <source>Run %1 is still going</source>
        <translation>Lauf %1 ist noch nicht beendet</translation>
    </message>
    <message>
        <source>not renamed: the journal cannot be written (%1)</source>
        <translation>nicht umbenannt: das Journal kann nicht geschrieben werden (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n entries; what was renamed can be undone</source>
        <translation>
            <numerusform>Angehalten nach %1 von %n Eintrag; Umbenanntes kann rückgängig gemacht werden</numerusform>
            <numerusform>Angehalten nach %1 von %n Einträgen; Umbenanntes kann rückgängig gemacht werden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>extora::TForm1</name>
    <message>
        <source>Extora is program which moves extension of all file in folder to file name end, and applies the specified extension.</source>
        <translation>Extora hängt bei allen Dateien eines Ordners die Erweiterung an das Ende des Dateinamens an und setzt die angegebene Erweiterung.</translation>
    </message>
    <message>
        <source>Folder in which file exists:</source>
        <translation>Ordner mit den Dateien:</translation>
    </message>
    <message>
        <source>Refer</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>The specified extension is example of .hgl :  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</source>
        <translation>Beispiel für die Erweiterung .hgl :  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Extension after change (&quot;.&quot; is not required):</source>
        <translation>Erweiterung nachher („.“ nicht nötig):</translation>
    </message>
    <message>
        <source>File name which saves processing result file list (don&apos;t save, unless it has typed):</source>
        <translation>Datei für die Ergebnisliste (leer: keine Liste speichern):</translation>
    </message>
    <message>
        <source>Processing result file list (* mark is eroor file)</source>
        <translation>Ergebnisliste (* markiert Fehler)</translation>
    </message>
    <message>
        <source>Extension before change (&quot;.&quot; is not required, &quot;*&quot; is all extensions):</source>
        <translation>Erweiterung vorher („.“ nicht nötig, „*“ für alle):</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Refer: folder in which file exists</source>
        <translation>Wählen: Ordner mit den Dateien</translation>
    </message>
    <message>
        <source>Refer: file which saves processing result file list</source>
        <translation>Wählen: Datei für die Ergebnisliste</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Next failed line</source>
        <translation>Nächste fehlgeschlagene Zeile</translation>
    </message>
    <message>
        <source>Previous failed line</source>
        <translation>Vorige fehlgeschlagene Zeile</translation>
    </message>
    <message>
        <source>Why the current line failed</source>
        <translation>Warum die aktuelle Zeile fehlschlug</translation>
    </message>
    <message>
        <source>Stop the run after the entry being renamed now? What was renamed stays renamed and can be undone.</source>
        <translation>Den Lauf nach dem gerade umbenannten Eintrag anhalten? Umbenanntes bleibt umbenannt und kann rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The lines of this run are in %1.</source>
        <translation>Die Zeilen dieses Laufs stehen in %1.</translation>
    </message>
</context>
</TS>
