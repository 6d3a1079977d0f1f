<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>FileContextMenu</name>
    <message>
        <source>Pasting files...</source>
        <translation>Pasting files...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MenuMessages</name>
    <message>
        <source> InvokeCommand failed! </source>
        <translation> InvokeCommand failed! </translation>
    </message>
    <message>
        <source> TContextMenuEx component version 2.05</source>
        <translation> TContextMenuEx component version 2.05</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 bytes)</translation>
    </message>
    <message>
        <source>, owner %1, group %2</source>
        <translation>, owner %1, group %2</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Link to %1</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>%1 Properties</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modified:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permissions:</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>New name:</translation>
    </message>
</context>
<context>
    <name>ShellMenu</name>
    <message>
        <source>Open(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Send(&amp;N)</source>
        <translation>Se&amp;nd To</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Paste in(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Create link(&amp;S)</source>
        <translation>Create &amp;Link</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Rename(&amp;M)</source>
        <translation>Rena&amp;me</translation>
    </message>
    <message>
        <source>Properties(&amp;R)</source>
        <translation>P&amp;roperties</translation>
    </message>
    <message>
        <source>Refresh(&amp;E)	F5</source>
        <translation>R&amp;efresh	F5</translation>
    </message>
</context>
<context>
    <name>ShellMessages</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Cannot open &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the link points to an address of type &quot;%2&quot;; only local files and web pages (http, https) are opened</source>
        <translation>Cannot open &quot;%1&quot;: the link points to an address of type &quot;%2&quot;; only local files and web pages (http, https) are opened</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no application opens it</source>
        <translation>Cannot open &quot;%1&quot;: no application opens it</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard holds no files</source>
        <translation>Cannot paste into &quot;%1&quot;: the clipboard holds no files</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>Move &quot;%1&quot; to the trash?</translation>
    </message>
    <message numerus="yes">
        <source>Move these %n items to the trash?</source>
        <translation>
            <numerusform>Move this %n item to the trash?</numerusform>
            <numerusform>Move these %n items to the trash?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Create link</translation>
    </message>
    <message>
        <source>Cannot create a link to &quot;%1&quot;: %2</source>
        <translation>Cannot create a link to &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: the new name is too long</source>
        <translation>Cannot rename &quot;%1&quot;: the new name is too long</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>Cannot drag &quot;%1&quot;: %2.</source>
        <translation>Cannot drag &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot read the properties of &quot;%1&quot;: %2</source>
        <translation>Cannot read the properties of &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;: %2.</source>
        <translation>Cannot open folder &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: this item cannot be renamed.</source>
        <translation>Cannot rename &quot;%1&quot;: this item cannot be renamed.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: its name cannot be written: %3.</source>
        <translation>Cannot rename &quot;%1&quot; to &quot;%2&quot;: its name cannot be written: %3.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation>Cannot copy &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it is a special file</source>
        <translation>Cannot copy &quot;%1&quot;: it is a special file</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Cannot read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it was replaced while it was being copied</source>
        <translation>Cannot copy &quot;%1&quot;: it was replaced while it was being copied</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Cannot create &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: it was replaced while it was being made</source>
        <translation>Cannot create &quot;%1&quot;: it was replaced while it was being made</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot;: %2</source>
        <translation>Cannot move &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot; from the moved source: it was added or changed during the move and was not copied, so it is left in place</source>
        <translation>Cannot remove &quot;%1&quot; from the moved source: it was added or changed during the move and was not copied, so it is left in place</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>Cannot remove &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: it is not a folder</source>
        <translation>Cannot paste into &quot;%1&quot;: it is not a folder</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: not an absolute path of an entry</source>
        <translation>Cannot paste &quot;%1&quot;: not an absolute path of an entry</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot; into &quot;%2&quot;: the destination is inside the folder itself</source>
        <translation>Cannot paste &quot;%1&quot; into &quot;%2&quot;: the destination is inside the folder itself</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: its folders are nested more than %2 levels deep, more than can be open at once</source>
        <translation>Cannot paste &quot;%1&quot;: its folders are nested more than %2 levels deep, more than can be open at once</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: no free name in &quot;%2&quot;</source>
        <translation>Cannot paste &quot;%1&quot;: no free name in &quot;%2&quot;</translation>
    </message>
    <message>
        <source> (%1 more entries left so)</source>
        <translation> (%1 more entries left so)</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is a symbolic link</source>
        <translation>the trash folder &quot;%1&quot; is a symbolic link</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is not a folder</source>
        <translation>the trash folder &quot;%1&quot; is not a folder</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; belongs to another user</source>
        <translation>the trash folder &quot;%1&quot; belongs to another user</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; can be written by other users</source>
        <translation>the trash folder &quot;%1&quot; can be written by other users</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2</source>
        <translation>Cannot move &quot;%1&quot; to the trash: %2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2, so other users could read or replace what is put there</source>
        <translation>Cannot move &quot;%1&quot; to the trash: %2, so other users could read or replace what is put there</translation>
    </message>
    <message>
        <source>an item of that name already exists</source>
        <translation>an item of that name already exists</translation>
    </message>
    <message>
        <source>the name is not valid (empty, &quot;.&quot;, &quot;..&quot;, or holding &quot;/&quot;)</source>
        <translation>the name is not valid (empty, &quot;.&quot;, &quot;..&quot;, or holding &quot;/&quot;)</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard&apos;s list of files is larger than %2 MiB</source>
        <translation>Cannot paste into &quot;%1&quot;: the clipboard&apos;s list of files is larger than %2 MiB</translation>
    </message>
</context>
<context>
    <name>ShellNames</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>System Folder</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Root</translation>
    </message>
</context>
<context>
    <name>TFolderOpenForm</name>
    <message>
        <source>フォルダーの選択</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>アドレス：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>選択フォルダ名：</source>
        <translation>Selected folder:</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Up</translation>
    </message>
    <message>
        <source> フォルダ</source>
        <translation> Folders</translation>
    </message>
</context>
<context>
    <name>extora::MessageTexts</name>
    <message>
        <source>Nothing to undo</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Normal end</source>
        <translation>Normal end</translation>
    </message>
    <message>
        <source>Preview: %1, %2</source>
        <translation>Preview: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would fail</source>
        <translation>
            <numerusform>%n would fail</numerusform>
            <numerusform>%n would fail</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo the last run in %1? %2</source>
        <translation>Undo the last run in %1? %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries get their old names back.</source>
        <translation>
            <numerusform>%n entry gets its old name back.</numerusform>
            <numerusform>%n entries get their old names back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error generation</source>
        <translation>
            <numerusform>%n error generation</numerusform>
            <numerusform>%n error generation</numerusform>
        </translation>
    </message>
    <message>
        <source>the result list is written to it</source>
        <translation>the result list is written to it</translation>
    </message>
    <message numerus="yes">
        <source>Nothing to undo: the %n entries of the run have their old names already</source>
        <translation>
            <numerusform>Nothing to undo: the %n entry of the run has its old name already</numerusform>
            <numerusform>Nothing to undo: the %n entries of the run have their old names already</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal could not cover %n entries of the run: they were not put back</source>
        <translation>
            <numerusform>The journal could not cover %n entry of the run: it was not put back</numerusform>
            <numerusform>The journal could not cover %n entries of the run: they were not put back</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal ends after %n entries, before the run&apos;s end: entries the run renamed after those were not put back</source>
        <translation>
            <numerusform>The journal ends after %n entry, before the run&apos;s end: entries the run renamed after it were not put back</numerusform>
            <numerusform>The journal ends after %n entries, before the run&apos;s end: entries the run renamed after those were not put back</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal %1 could not be marked undone (%2)</source>
        <translation>The journal %1 could not be marked undone (%2)</translation>
    </message>
    <message>
        <source>The run would rename %1, which holds the journals of the undo (%2): nothing was renamed</source>
        <translation>The run would rename %1, which holds the journals of the undo (%2): nothing was renamed</translation>
    </message>
    <message>
        <source>%1Folder does not exist!</source>
        <translation>%1Folder does not exist!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read!</source>
        <translation>%1Folder cannot be read!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read! (%2)</source>
        <translation>%1Folder cannot be read! (%2)</translation>
    </message>
    <message>
        <source>%1File cannot be made!</source>
        <translation>%1File cannot be made!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file!</source>
        <translation>%1Do not open parameter file!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (group or others can write it)</source>
        <translation>%1Do not open parameter file! (group or others can write it)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is another account&apos;s)</source>
        <translation>%1Do not open parameter file! (it is another account&apos;s)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it has more than one name)</source>
        <translation>%1Do not open parameter file! (it has more than one name)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is not a regular file)</source>
        <translation>%1Do not open parameter file! (it is not a regular file)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (%2)</source>
        <translation>%1Do not open parameter file! (%2)</translation>
    </message>
    <message>
        <source>%1 holds the journals of the undo: nothing was renamed</source>
        <translation>%1 holds the journals of the undo: nothing was renamed</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 already exists</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1 is not a valid file name</translation>
    </message>
    <message>
        <source>%1 is no longer the entry the run renamed</source>
        <translation>%1 is no longer the entry the run renamed</translation>
    </message>
    <message>
        <source>The link %1 on the way to %2 was not followed: it is another account&apos;s or lies in a folder others can change. Nothing was renamed</source>
        <translation>The link %1 on the way to %2 was not followed: it is another account&apos;s or lies in a folder others can change. Nothing was renamed</translation>
    </message>
    <message>
        <source>%1 is no longer the folder the preview listed: nothing was renamed. Preview it again before Execute</source>
        <translation>%1 is no longer the folder the preview listed: nothing was renamed. Preview it again before Execute</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2): nothing was undone</source>
        <translation>The journal %1 cannot be read (%2): nothing was undone</translation>
    </message>
    <message>
        <source>Run %1 is still going</source>
        <translation>Run %1 is still going</translation>
    </message>
    <message>
        <source>not renamed: the journal cannot be written (%1)</source>
        <translation>not renamed: the journal cannot be written (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n entries; what was renamed can be undone</source>
        <translation>
            <numerusform>Stopped after %1 of %n entry; what was renamed can be undone</numerusform>
            <numerusform>Stopped after %1 of %n entries; what was renamed can be undone</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>extora::TForm1</name>
    <message>
        <source>Extora is program which moves extension of all file in folder to file name end, and applies the specified extension.</source>
        <translation>Extora is program which moves extension of all file in folder to file name end, and applies the specified extension.</translation>
    </message>
    <message>
        <source>Folder in which file exists:</source>
        <translation>Folder in which file exists:</translation>
    </message>
    <message>
        <source>Refer</source>
        <translation>Refer</translation>
    </message>
    <message>
        <source>The specified extension is example of .hgl :  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</source>
        <translation>The specified extension is example of .hgl :  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Extension after change (&quot;.&quot; is not required):</source>
        <translation>Extension after change (&quot;.&quot; is not required):</translation>
    </message>
    <message>
        <source>File name which saves processing result file list (don&apos;t save, unless it has typed):</source>
        <translation>File name which saves processing result file list (don&apos;t save, unless it has typed):</translation>
    </message>
    <message>
        <source>Processing result file list (* mark is eroor file)</source>
        <translation>Processing result file list (* mark is eroor file)</translation>
    </message>
    <message>
        <source>Extension before change (&quot;.&quot; is not required, &quot;*&quot; is all extensions):</source>
        <translation>Extension before change (&quot;.&quot; is not required, &quot;*&quot; is all extensions):</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Undo last run</translation>
    </message>
    <message>
        <source>Refer: folder in which file exists</source>
        <translation>Refer: folder in which file exists</translation>
    </message>
    <message>
        <source>Refer: file which saves processing result file list</source>
        <translation>Refer: file which saves processing result file list</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Next failed line</source>
        <translation>Next failed line</translation>
    </message>
    <message>
        <source>Previous failed line</source>
        <translation>Previous failed line</translation>
    </message>
    <message>
        <source>Why the current line failed</source>
        <translation>Why the current line failed</translation>
    </message>
    <message>
        <source>Stop the run after the entry being renamed now? What was renamed stays renamed and can be undone.</source>
        <translation>Stop the run after the entry being renamed now? What was renamed stays renamed and can be undone.</translation>
    </message>
    <message>
        <source>The lines of this run are in %1.</source>
        <translation>The lines of this run are in %1.</translation>
    </message>
</context>
</TS>
