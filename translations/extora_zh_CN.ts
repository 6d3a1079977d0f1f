<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>FileContextMenu</name>
    <message>
        <source>Pasting files...</source>
        <translation>正在粘贴文件…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MenuMessages</name>
    <message>
        <source> InvokeCommand failed! </source>
        <translation> 命令执行失败！ </translation>
    </message>
    <message>
        <source> TContextMenuEx component version 2.05</source>
        <translation> TContextMenuEx 组件 2.05 版</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 字节)</translation>
    </message>
    <message>
        <source>, owner %1, group %2</source>
        <translation>，所有者 %1，组 %2</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>指向 %1 的链接</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 个项目</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>%1 属性</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>修改时间：</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>权限：</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>新名称：</translation>
    </message>
</context>
<context>
    <name>ShellMenu</name>
    <message>
        <source>Open(&amp;O)</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Send(&amp;N)</source>
        <translation>发送到(&amp;N)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Paste in(&amp;P)</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Create link(&amp;S)</source>
        <translation>创建链接(&amp;S)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Rename(&amp;M)</source>
        <translation>重命名(&amp;M)</translation>
    </message>
    <message>
        <source>Properties(&amp;R)</source>
        <translation>属性(&amp;R)</translation>
    </message>
    <message>
        <source>Refresh(&amp;E)	F5</source>
        <translation>刷新(&amp;E)	F5</translation>
    </message>
</context>
<context>
    <name>ShellMessages</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>无法打开“%1”：%2。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the link points to an address of type &quot;%2&quot;; only local files and web pages (http, https) are opened</source>
        <translation>无法打开“%1”：链接指向类型为“%2”的地址；只能打开本地文件和网页 (http、https)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no application opens it</source>
        <translation>无法打开“%1”：没有可打开它的应用程序</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard holds no files</source>
        <translation>无法粘贴到“%1”：剪贴板中没有文件</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>将“%1”移到回收站吗？</translation>
    </message>
    <message numerus="yes">
        <source>Move these %n items to the trash?</source>
        <translation>
            <numerusform>将这 %n 个项目移到回收站吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>创建链接</translation>
    </message>
    <message>
        <source>Cannot create a link to &quot;%1&quot;: %2</source>
        <translation>无法创建指向“%1”的链接：%2</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: the new name is too long</source>
        <translation>无法重命名“%1”：新名称太长</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>拖动</translation>
    </message>
    <message>
        <source>Cannot drag &quot;%1&quot;: %2.</source>
        <translation>无法拖动“%1”：%2。</translation>
    </message>
    <message>
        <source>Cannot read the properties of &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”的属性：%2</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;: %2.</source>
        <translation>无法打开文件夹“%1”：%2。</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: this item cannot be renamed.</source>
        <translation>无法重命名“%1”：此项目不能重命名。</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>无法将“%1”重命名为“%2”：%3。</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: its name cannot be written: %3.</source>
        <translation>无法将“%1”重命名为“%2”：无法写入其名称：%3。</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation>无法复制“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it is a special file</source>
        <translation>无法复制“%1”：这是特殊文件</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it was replaced while it was being copied</source>
        <translation>无法复制“%1”：复制过程中它被替换了</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>无法创建“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: it was replaced while it was being made</source>
        <translation>无法创建“%1”：创建过程中它被替换了</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot;: %2</source>
        <translation>无法移动“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot; from the moved source: it was added or changed during the move and was not copied, so it is left in place</source>
        <translation>无法从已移动的源中移除“%1”：它在移动过程中被添加或更改，未被复制，因此保留在原处</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>无法移除“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: it is not a folder</source>
        <translation>无法粘贴到“%1”：它不是文件夹</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: not an absolute path of an entry</source>
        <translation>无法粘贴“%1”：不是条目的绝对路径</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot; into &quot;%2&quot;: the destination is inside the folder itself</source>
        <translation>无法将“%1”粘贴到“%2”：目标位于该文件夹内部</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: its folders are nested more than %2 levels deep, more than can be open at once</source>
        <translation>无法粘贴“%1”：其文件夹嵌套超过 %2 层，超出了可同时打开的数量</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: no free name in &quot;%2&quot;</source>
        <translation>无法粘贴“%1”：“%2”中没有可用的名称</translation>
    </message>
    <message>
        <source> (%1 more entries left so)</source>
        <translation> (另有 %1 个条目同样保留)</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is a symbolic link</source>
        <translation>回收站文件夹“%1”是符号链接</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is not a folder</source>
        <translation>回收站文件夹“%1”不是文件夹</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; belongs to another user</source>
        <translation>回收站文件夹“%1”属于其他用户</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; can be written by other users</source>
        <translation>其他用户可以写入回收站文件夹“%1”</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2</source>
        <translation>无法将“%1”移到回收站：%2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2, so other users could read or replace what is put there</source>
        <translation>无法将“%1”移到回收站：%2，其他用户可能读取或替换放入其中的内容</translation>
    </message>
    <message>
        <source>an item of that name already exists</source>
        <translation>已存在同名项目</translation>
    </message>
    <message>
        <source>the name is not valid (empty, &quot;.&quot;, &quot;..&quot;, or holding &quot;/&quot;)</source>
        <translation>名称无效 (为空、为“.”或“..”，或含有“/”)</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard&apos;s list of files is larger than %2 MiB</source>
        <translation>无法粘贴到“%1”：剪贴板中的文件列表超过 %2 MiB</translation>
    </message>
</context>
<context>
    <name>ShellNames</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>系统文件夹</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>卷</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>根目录</translation>
    </message>
</context>
<context>
    <name>TFolderOpenForm</name>
    <message>
        <source>フォルダーの選択</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>アドレス：</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>選択フォルダ名：</source>
        <translation>所选文件夹：</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>向上</translation>
    </message>
    <message>
        <source> フォルダ</source>
        <translation> 文件夹</translation>
    </message>
</context>
<context>
    <name>extora::MessageTexts</name>
    <message>
        <source>Nothing to undo</source>
        <translation>没有可撤销的操作</translation>
    </message>
    <message>
        <source>Normal end</source>
        <translation>正常结束</translation>
    </message>
    <message>
        <source>Preview: %1, %2</source>
        <translation>预览：%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would fail</source>
        <translation>
            <numerusform>%n 个将失败</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo the last run in %1? %2</source>
        <translation>撤销在 %1 中的上次运行吗？%2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries get their old names back.</source>
        <translation>
            <numerusform>%n 个条目将恢复原来的名称。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error generation</source>
        <translation>
            <numerusform>发生 %n 个错误</numerusform>
        </translation>
    </message>
    <message>
        <source>the result list is written to it</source>
        <translation>结果列表写入此文件</translation>
    </message>
    <message numerus="yes">
        <source>Nothing to undo: the %n entries of the run have their old names already</source>
        <translation>
            <numerusform>没有可撤销的操作：本次运行的 %n 个条目已是原来的名称</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal could not cover %n entries of the run: they were not put back</source>
        <translation>
            <numerusform>日志未能涵盖本次运行的 %n 个条目：它们未被恢复</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal ends after %n entries, before the run&apos;s end: entries the run renamed after those were not put back</source>
        <translation>
            <numerusform>日志在 %n 个条目之后、运行结束之前中断：此后运行重命名的条目未被恢复</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal %1 could not be marked undone (%2)</source>
        <translation>无法将日志 %1 标记为已撤销 (%2)</translation>
    </message>
    <message>
        <source>The run would rename %1, which holds the journals of the undo (%2): nothing was renamed</source>
        <translation>本次运行将重命名存放撤销日志的 %1 (%2)：未重命名任何内容</translation>
    </message>
    <message>
        <source>%1Folder does not exist!</source>
        <translation>%1文件夹不存在！</translation>
    </message>
    <message>
        <source>%1Folder cannot be read!</source>
        <translation>%1无法读取文件夹！</translation>
    </message>
    <message>
        <source>%1Folder cannot be read! (%2)</source>
        <translation>%1无法读取文件夹！(%2)</translation>
    </message>
    <message>
        <source>%1File cannot be made!</source>
        <translation>%1无法创建文件！</translation>
    </message>
    <message>
        <source>%1Do not open parameter file!</source>
        <translation>%1无法打开参数文件！</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (group or others can write it)</source>
        <translation>%1无法打开参数文件！(组或其他用户可以写入它)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is another account&apos;s)</source>
        <translation>%1无法打开参数文件！(它属于其他帐户)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it has more than one name)</source>
        <translation>%1无法打开参数文件！(它有多个名称)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is not a regular file)</source>
        <translation>%1无法打开参数文件！(它不是普通文件)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (%2)</source>
        <translation>%1无法打开参数文件！(%2)</translation>
    </message>
    <message>
        <source>%1 holds the journals of the undo: nothing was renamed</source>
        <translation>%1 存放着撤销日志：未重命名任何内容</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 已存在</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1 不是有效的文件名</translation>
    </message>
    <message>
        <source>%1 is no longer the entry the run renamed</source>
        <translation>%1 已不是本次运行重命名的条目</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2): nothing was undone</source>
        <translation>无法读取日志 %1 (%2)：未撤销任何内容</translation>
    </message>
    <message>
        <source>Run %1 is still going</source>
        <translation>运行 %1 仍在进行中</translation>
    </message>
    <message>
        <source>not renamed: the journal cannot be written (%1)</source>
        <translation>未重命名：无法写入日志 (%1)</translation>
    </message>
    <message>
        <source>The link %1 on the way to %2 was not followed: it is another account&apos;s or lies in a folder others can change. Nothing was renamed</source>
        <translation>未跟随通往 %2 的路径上的链接 %1：它属于其他帐户，或位于其他人可以更改的文件夹中。未重命名任何内容</translation>
    </message>
    <message>
        <source>%1 is no longer the folder the preview listed: nothing was renamed. Preview it again before Execute</source>
        <translation>%1 已不是预览列出的文件夹：未重命名任何内容。请在执行前重新预览</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n entries; what was renamed can be undone</source>
        <translation>
            <numerusform>在 %n 个条目中的第 %1 个后停止；已重命名的可以撤销</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>extora::TForm1</name>
    <message>
        <source>Extora is program which moves extension of all file in folder to file name end, and applies the specified extension.</source>
        <translation>Extora 会把文件夹中每个文件的扩展名移到文件名末尾，并加上指定的扩展名。</translation>
    </message>
    <message>
        <source>Folder in which file exists:</source>
        <translation>文件所在文件夹：</translation>
    </message>
    <message>
        <source>Refer</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>The specified extension is example of .hgl :  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</source>
        <translation>指定扩展名 .hgl 的示例：  abc.001 --&gt; abc001.hgl，  def.002 --&gt; def002.hgl</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>执行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Extension after change (&quot;.&quot; is not required):</source>
        <translation>更改后的扩展名 (不需要“.”)：</translation>
    </message>
    <message>
        <source>File name which saves processing result file list (don&apos;t save, unless it has typed):</source>
        <translation>保存结果列表的文件 (留空则不保存)：</translation>
    </message>
    <message>
        <source>Processing result file list (* mark is eroor file)</source>
        <translation>处理结果列表 (* 表示出错的文件)</translation>
    </message>
    <message>
        <source>Extension before change (&quot;.&quot; is not required, &quot;*&quot; is all extensions):</source>
        <translation>更改前的扩展名 (不需要“.”，“*”表示所有扩展名)：</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>撤销上次运行</translation>
    </message>
    <message>
        <source>Refer: folder in which file exists</source>
        <translation>浏览：文件所在文件夹</translation>
    </message>
    <message>
        <source>Refer: file which saves processing result file list</source>
        <translation>浏览：保存结果列表的文件</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Next failed line</source>
        <translation>下一个失败的行</translation>
    </message>
    <message>
        <source>Previous failed line</source>
        <translation>上一个失败的行</translation>
    </message>
    <message>
        <source>Why the current line failed</source>
        <translation>当前行失败的原因</translation>
    </message>
    <message>
        <source>Stop the run after the entry being renamed now? What was renamed stays renamed and can be undone.</source>
        <translation>在当前正在重命名的条目之后停止运行？已重命名的保持重命名，并且可以撤销。</translation>
    </message>
    <message>
        <source>The lines of this run are in %1.</source>
        <translation>本次运行的结果行在 %1 中。</translation>
    </message>
</context>
</TS>
