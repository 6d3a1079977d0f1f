<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>FileContextMenu</name>
    <message>
        <source>Pasting files...</source>
        <translation>ファイルを貼り付けています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MenuMessages</name>
    <message>
        <source> InvokeCommand failed! </source>
        <translation> コマンドを実行できませんでした！ </translation>
    </message>
    <message>
        <source> TContextMenuEx component version 2.05</source>
        <translation> TContextMenuEx コンポーネント バージョン 2.05</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 バイト)</translation>
    </message>
    <message>
        <source>, owner %1, group %2</source>
        <translation>、所有者 %1、グループ %2</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>%1 へのリンク</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 項目</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 項目</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>%1 のプロパティ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>更新日時:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>アクセス権:</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>新しい名前:</translation>
    </message>
</context>
<context>
    <name>ShellMenu</name>
    <message>
        <source>Open(&amp;O)</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Send(&amp;N)</source>
        <translation>送る(&amp;N)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Paste in(&amp;P)</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Create link(&amp;S)</source>
        <translation>リンクの作成(&amp;S)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Rename(&amp;M)</source>
        <translation>名前の変更(&amp;M)</translation>
    </message>
    <message>
        <source>Properties(&amp;R)</source>
        <translation>プロパティ(&amp;R)</translation>
    </message>
    <message>
        <source>Refresh(&amp;E)	F5</source>
        <translation>最新の情報に更新(&amp;E)	F5</translation>
    </message>
</context>
<context>
    <name>ShellMessages</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; を開けません: %2。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the link points to an address of type &quot;%2&quot;; only local files and web pages (http, https) are opened</source>
        <translation>&quot;%1&quot; を開けません: リンク先は種類 &quot;%2&quot; のアドレスです。開けるのはローカルのファイルと Web ページ (http, https) だけです</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no application opens it</source>
        <translation>&quot;%1&quot; を開けません: 開くアプリケーションがありません</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard holds no files</source>
        <translation>&quot;%1&quot; に貼り付けられません: クリップボードにファイルがありません</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>&quot;%1&quot; をごみ箱に移動しますか?</translation>
    </message>
    <message numerus="yes">
        <source>Move these %n items to the trash?</source>
        <translation>
            <numerusform>これらの %n 個の項目をごみ箱に移動しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>リンクの作成</translation>
    </message>
    <message>
        <source>Cannot create a link to &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; へのリンクを作成できません: %2</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: the new name is too long</source>
        <translation>&quot;%1&quot; の名前を変更できません: 新しい名前が長すぎます</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <source>Cannot drag &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; をドラッグできません: %2。</translation>
    </message>
    <message>
        <source>Cannot read the properties of &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; のプロパティを読み取れません: %2</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;: %2.</source>
        <translation>フォルダー &quot;%1&quot; を開けません: %2。</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: this item cannot be renamed.</source>
        <translation>&quot;%1&quot; の名前を変更できません: この項目の名前は変更できません。</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>&quot;%1&quot; の名前を &quot;%2&quot; に変更できません: %3。</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: its name cannot be written: %3.</source>
        <translation>&quot;%1&quot; の名前を &quot;%2&quot; に変更できません: 名前を書き込めません: %3。</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; をコピーできません: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it is a special file</source>
        <translation>&quot;%1&quot; をコピーできません: 特殊ファイルです</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を読み取れません: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it was replaced while it was being copied</source>
        <translation>&quot;%1&quot; をコピーできません: コピー中に置き換えられました</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: it was replaced while it was being made</source>
        <translation>&quot;%1&quot; を作成できません: 作成中に置き換えられました</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を移動できません: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot; from the moved source: it was added or changed during the move and was not copied, so it is left in place</source>
        <translation>移動元から &quot;%1&quot; を削除できません: 移動中に追加または変更され、コピーされなかったため、そのまま残します</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を削除できません: %2</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: it is not a folder</source>
        <translation>&quot;%1&quot; に貼り付けられません: フォルダーではありません</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: not an absolute path of an entry</source>
        <translation>&quot;%1&quot; を貼り付けられません: 項目の絶対パスではありません</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot; into &quot;%2&quot;: the destination is inside the folder itself</source>
        <translation>&quot;%1&quot; を &quot;%2&quot; に貼り付けられません: 貼り付け先がそのフォルダーの中にあります</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: its folders are nested more than %2 levels deep, more than can be open at once</source>
        <translation>&quot;%1&quot; を貼り付けられません: フォルダーの階層が %2 段を超えており、同時に開ける数を超えています</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: no free name in &quot;%2&quot;</source>
        <translation>&quot;%1&quot; を貼り付けられません: &quot;%2&quot; に空いている名前がありません</translation>
    </message>
    <message>
        <source> (%1 more entries left so)</source>
        <translation> (ほかに %1 件をそのまま残しました)</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is a symbolic link</source>
        <translation>ごみ箱フォルダー &quot;%1&quot; はシンボリック リンクです</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is not a folder</source>
        <translation>ごみ箱フォルダー &quot;%1&quot; はフォルダーではありません</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; belongs to another user</source>
        <translation>ごみ箱フォルダー &quot;%1&quot; はほかのユーザーのものです</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; can be written by other users</source>
        <translation>ごみ箱フォルダー &quot;%1&quot; はほかのユーザーが書き込めます</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2</source>
        <translation>&quot;%1&quot; をごみ箱に移動できません: %2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2, so other users could read or replace what is put there</source>
        <translation>&quot;%1&quot; をごみ箱に移動できません: %2。ほかのユーザーが置いたものを読んだり置き換えたりできるためです</translation>
    </message>
    <message>
        <source>an item of that name already exists</source>
        <translation>同じ名前の項目がすでにあります</translation>
    </message>
    <message>
        <source>the name is not valid (empty, &quot;.&quot;, &quot;..&quot;, or holding &quot;/&quot;)</source>
        <translation>名前が正しくありません (空、「.」、「..」、または「/」を含む)</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard&apos;s list of files is larger than %2 MiB</source>
        <translation>&quot;%1&quot; に貼り付けられません: クリップボードのファイル一覧が %2 MiB を超えています</translation>
    </message>
</context>
<context>
    <name>ShellNames</name>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>システム フォルダー</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>ルート</translation>
    </message>
</context>
<context>
    <name>TFolderOpenForm</name>
    <message>
        <source>フォルダーの選択</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>アドレス：</source>
        <translation>アドレス：</translation>
    </message>
    <message>
        <source>選択フォルダ名：</source>
        <translation>選択フォルダ名：</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source> フォルダ</source>
        <translation> フォルダ</translation>
    </message>
</context>
<context>
    <name>extora::MessageTexts</name>
    <message>
        <source>Nothing to undo</source>
        <translation>元に戻す処理はありません</translation>
    </message>
    <message>
        <source>Normal end</source>
        <translation>正常終了</translation>
    </message>
    <message>
        <source>Preview: %1, %2</source>
        <translation>プレビュー: %1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would fail</source>
        <translation>
            <numerusform>%n 件が失敗します</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo the last run in %1? %2</source>
        <translation>%1 での最後の実行を元に戻しますか? %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries get their old names back.</source>
        <translation>
            <numerusform>%n 件の名前が元に戻ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error generation</source>
        <translation>
            <numerusform>%n 件のエラーが発生しました</numerusform>
        </translation>
    </message>
    <message>
        <source>the result list is written to it</source>
        <translation>結果リストの書き込み先です</translation>
    </message>
    <message numerus="yes">
        <source>Nothing to undo: the %n entries of the run have their old names already</source>
        <translation>
            <numerusform>元に戻す処理はありません: この実行の %n 件はすでに元の名前です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal could not cover %n entries of the run: they were not put back</source>
        <translation>
            <numerusform>ジャーナルには実行のうち %n 件が記録されていません: それらは元に戻していません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal ends after %n entries, before the run&apos;s end: entries the run renamed after those were not put back</source>
        <translation>
            <numerusform>ジャーナルは %n 件の後、実行の終わりより前で途切れています: それ以降に実行が名前を変えた項目は元に戻していません</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal %1 could not be marked undone (%2)</source>
        <translation>ジャーナル %1 に元に戻したことを記録できませんでした (%2)</translation>
    </message>
    <message>
        <source>The run would rename %1, which holds the journals of the undo (%2): nothing was renamed</source>
        <translation>この実行では、元に戻すためのジャーナルを含む %1 の名前が変わってしまいます (%2): 何も名前を変更していません</translation>
    </message>
    <message>
        <source>%1Folder does not exist!</source>
        <translation>%1フォルダーが存在しません！</translation>
    </message>
    <message>
        <source>%1Folder cannot be read!</source>
        <translation>%1フォルダーを読み取れません！</translation>
    </message>
    <message>
        <source>%1Folder cannot be read! (%2)</source>
        <translation>%1フォルダーを読み取れません！ (%2)</translation>
    </message>
    <message>
        <source>%1File cannot be made!</source>
        <translation>%1ファイルを作成できません！</translation>
    </message>
    <message>
        <source>%1Do not open parameter file!</source>
        <translation>%1パラメーター ファイルを開けません！</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (group or others can write it)</source>
        <translation>%1パラメーター ファイルを開けません！(グループまたは他のユーザーが書き込めます)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is another account&apos;s)</source>
        <translation>%1パラメーター ファイルを開けません！(別のアカウントのファイルです)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it has more than one name)</source>
        <translation>%1パラメーター ファイルを開けません！(複数の名前があります)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is not a regular file)</source>
        <translation>%1パラメーター ファイルを開けません！(通常のファイルではありません)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (%2)</source>
        <translation>%1パラメーター ファイルを開けません！(%2)</translation>
    </message>
    <message>
        <source>%1 holds the journals of the undo: nothing was renamed</source>
        <translation>%1 には元に戻すためのジャーナルがあります: 何も名前を変更していません</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 は既に存在します</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1 はファイル名として使えません</translation>
    </message>
    <message>
        <source>%1 is no longer the entry the run renamed</source>
        <translation>%1 は、実行が名前を変えた項目ではなくなっています</translation>
    </message>
    <message>
        <source>The link %1 on the way to %2 was not followed: it is another account&apos;s or lies in a folder others can change. Nothing was renamed</source>
        <translation>%2 へのパスにあるリンク %1 はたどりませんでした: 他のアカウントのものか、他人が変更できるフォルダーにあります。何も名前を変更していません</translation>
    </message>
    <message>
        <source>%1 is no longer the folder the preview listed: nothing was renamed. Preview it again before Execute</source>
        <translation>%1 は事前確認で表示したフォルダーではなくなりました: 何も名前を変更していません。実行する前にもう一度事前確認してください</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2): nothing was undone</source>
        <translation>ジャーナル %1 を読み取れません (%2): 何も元に戻していません</translation>
    </message>
    <message>
        <source>Run %1 is still going</source>
        <translation>実行 %1 はまだ終わっていません</translation>
    </message>
    <message>
        <source>not renamed: the journal cannot be written (%1)</source>
        <translation>名前を変更していません: ジャーナルに書き込めません (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n entries; what was renamed can be undone</source>
        <translation>
            <numerusform>%n 件中 %1 件で中止しました。名前を変えたものは元に戻せます</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>extora::TForm1</name>
    <message>
        <source>Extora is program which moves extension of all file in folder to file name end, and applies the specified extension.</source>
        <translation>Extora は、フォルダー内のすべてのファイルの拡張子をファイル名の末尾に移し、指定した拡張子を付けるプログラムです。</translation>
    </message>
    <message>
        <source>Folder in which file exists:</source>
        <translation>ファイルのあるフォルダー:</translation>
    </message>
    <message>
        <source>Refer</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>The specified extension is example of .hgl :  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</source>
        <translation>拡張子 .hgl を指定した例:  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Extension after change (&quot;.&quot; is not required):</source>
        <translation>変更後の拡張子 (「.」は不要):</translation>
    </message>
    <message>
        <source>File name which saves processing result file list (don&apos;t save, unless it has typed):</source>
        <translation>結果一覧の保存先 (空欄なら保存しません):</translation>
    </message>
    <message>
        <source>Processing result file list (* mark is eroor file)</source>
        <translation>処理結果のファイル一覧 (* はエラーのファイル)</translation>
    </message>
    <message>
        <source>Extension before change (&quot;.&quot; is not required, &quot;*&quot; is all extensions):</source>
        <translation>変更前の拡張子 (「.」は不要、「*」はすべての拡張子):</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>事前確認</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Refer: folder in which file exists</source>
        <translation>参照: ファイルのあるフォルダー</translation>
    </message>
    <message>
        <source>Refer: file which saves processing result file list</source>
        <translation>参照: 結果一覧の保存先</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Next failed line</source>
        <translation>次の失敗した行</translation>
    </message>
    <message>
        <source>Previous failed line</source>
        <translation>前の失敗した行</translation>
    </message>
    <message>
        <source>Why the current line failed</source>
        <translation>現在の行が失敗した理由</translation>
    </message>
    <message>
        <source>Stop the run after the entry being renamed now? What was renamed stays renamed and can be undone.</source>
        <translation>いま名前を変えている項目の後で実行を中止しますか? 名前を変えたものはそのまま残り、元に戻せます。</translation>
    </message>
    <message>
        <source>The lines of this run are in %1.</source>
        <translation>この実行の結果行は %1 にあります。</translation>
    </message>
</context>
</TS>
