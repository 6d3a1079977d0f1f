<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>FileContextMenu</name>
    <message>
        <source>Pasting files...</source>
        <translation>파일을 붙여 넣는 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MenuMessages</name>
    <message>
        <source> InvokeCommand failed! </source>
        <translation> 명령을 실행하지 못했습니다! </translation>
    </message>
    <message>
        <source> TContextMenuEx component version 2.05</source>
        <translation> TContextMenuEx 구성 요소 버전 2.05</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1바이트)</translation>
    </message>
    <message>
        <source>, owner %1, group %2</source>
        <translation>, 소유자 %1, 그룹 %2</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>%1(으)로 연결되는 링크</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>항목 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>%1 속성</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>종류:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>수정한 날짜:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>권한:</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>새 이름:</translation>
    </message>
</context>
<context>
    <name>ShellMenu</name>
    <message>
        <source>Open(&amp;O)</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>Send(&amp;N)</source>
        <translation>보내기(&amp;N)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(비어 있음)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Paste in(&amp;P)</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Create link(&amp;S)</source>
        <translation>링크 만들기(&amp;S)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Rename(&amp;M)</source>
        <translation>이름 바꾸기(&amp;M)</translation>
    </message>
    <message>
        <source>Properties(&amp;R)</source>
        <translation>속성(&amp;R)</translation>
    </message>
    <message>
        <source>Refresh(&amp;E)	F5</source>
        <translation>새로 고침(&amp;E)	F5</translation>
    </message>
</context>
<context>
    <name>ShellMessages</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the link points to an address of type &quot;%2&quot;; only local files and web pages (http, https) are opened</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: 링크가 &quot;%2&quot; 유형의 주소를 가리킵니다. 로컬 파일과 웹 페이지(http, https)만 열 수 있습니다</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no application opens it</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: 이를 여는 응용 프로그램이 없습니다</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard holds no files</source>
        <translation>&quot;%1&quot;에 붙여 넣을 수 없습니다: 클립보드에 파일이 없습니다</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>&quot;%1&quot;을(를) 휴지통으로 옮기시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Move these %n items to the trash?</source>
        <translation>
            <numerusform>이 항목 %n개를 휴지통으로 옮기시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>링크 만들기</translation>
    </message>
    <message>
        <source>Cannot create a link to &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;에 대한 링크를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: the new name is too long</source>
        <translation>&quot;%1&quot;의 이름을 바꿀 수 없습니다: 새 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>끌기</translation>
    </message>
    <message>
        <source>Cannot drag &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot;을(를) 끌 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Cannot read the properties of &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;의 속성을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; 폴더를 열 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: this item cannot be renamed.</source>
        <translation>&quot;%1&quot;의 이름을 바꿀 수 없습니다: 이 항목은 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>&quot;%1&quot;의 이름을 &quot;%2&quot;(으)로 바꿀 수 없습니다: %3.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: its name cannot be written: %3.</source>
        <translation>&quot;%1&quot;의 이름을 &quot;%2&quot;(으)로 바꿀 수 없습니다: 이름을 기록할 수 없습니다: %3.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 복사할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it is a special file</source>
        <translation>&quot;%1&quot;을(를) 복사할 수 없습니다: 특수 파일입니다</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it was replaced while it was being copied</source>
        <translation>&quot;%1&quot;을(를) 복사할 수 없습니다: 복사하는 동안 바뀌었습니다</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: it was replaced while it was being made</source>
        <translation>&quot;%1&quot;을(를) 만들 수 없습니다: 만드는 동안 바뀌었습니다</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 옮길 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot; from the moved source: it was added or changed during the move and was not copied, so it is left in place</source>
        <translation>옮긴 원본에서 &quot;%1&quot;을(를) 지울 수 없습니다: 옮기는 동안 추가되거나 바뀌어 복사되지 않았으므로 그대로 둡니다</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 지울 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: it is not a folder</source>
        <translation>&quot;%1&quot;에 붙여 넣을 수 없습니다: 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: not an absolute path of an entry</source>
        <translation>&quot;%1&quot;을(를) 붙여 넣을 수 없습니다: 항목의 절대 경로가 아닙니다</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot; into &quot;%2&quot;: the destination is inside the folder itself</source>
        <translation>&quot;%1&quot;을(를) &quot;%2&quot;에 붙여 넣을 수 없습니다: 대상이 그 폴더 안에 있습니다</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: its folders are nested more than %2 levels deep, more than can be open at once</source>
        <translation>&quot;%1&quot;을(를) 붙여 넣을 수 없습니다: 폴더가 %2단계보다 깊이 중첩되어 한 번에 열 수 있는 수를 넘습니다</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: no free name in &quot;%2&quot;</source>
        <translation>&quot;%1&quot;을(를) 붙여 넣을 수 없습니다: &quot;%2&quot;에 남은 이름이 없습니다</translation>
    </message>
    <message>
        <source> (%1 more entries left so)</source>
        <translation> (다른 항목 %1개도 그대로 둠)</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is a symbolic link</source>
        <translation>휴지통 폴더 &quot;%1&quot;이(가) 심볼릭 링크입니다</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is not a folder</source>
        <translation>휴지통 폴더 &quot;%1&quot;이(가) 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; belongs to another user</source>
        <translation>휴지통 폴더 &quot;%1&quot;이(가) 다른 사용자의 것입니다</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; can be written by other users</source>
        <translation>다른 사용자가 휴지통 폴더 &quot;%1&quot;에 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2</source>
        <translation>&quot;%1&quot;을(를) 휴지통으로 옮길 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2, so other users could read or replace what is put there</source>
        <translation>&quot;%1&quot;을(를) 휴지통으로 옮길 수 없습니다: %2. 다른 사용자가 넣어 둔 것을 읽거나 바꿀 수 있기 때문입니다</translation>
    </message>
    <message>
        <source>an item of that name already exists</source>
        <translation>같은 이름의 항목이 이미 있습니다</translation>
    </message>
    <message>
        <source>the name is not valid (empty, &quot;.&quot;, &quot;..&quot;, or holding &quot;/&quot;)</source>
        <translation>이름이 올바르지 않습니다(비어 있음, &quot;.&quot;, &quot;..&quot; 또는 &quot;/&quot; 포함)</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard&apos;s list of files is larger than %2 MiB</source>
        <translation>“%1”에 붙여넣을 수 없습니다: 클립보드의 파일 목록이 %2 MiB보다 큽니다</translation>
    </message>
</context>
<context>
    <name>ShellNames</name>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>시스템 폴더</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>루트</translation>
    </message>
</context>
<context>
    <name>TFolderOpenForm</name>
    <message>
        <source>フォルダーの選択</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>アドレス：</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>選択フォルダ名：</source>
        <translation>선택한 폴더:</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>위로</translation>
    </message>
    <message>
        <source> フォルダ</source>
        <translation> 폴더</translation>
    </message>
</context>
<context>
    <name>extora::MessageTexts</name>
    <message>
        <source>Nothing to undo</source>
        <translation>되돌릴 작업이 없습니다</translation>
    </message>
    <message>
        <source>Normal end</source>
        <translation>정상 종료</translation>
    </message>
    <message>
        <source>Preview: %1, %2</source>
        <translation>미리 보기: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would fail</source>
        <translation>
            <numerusform>%n개 실패 예정</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo the last run in %1? %2</source>
        <translation>%1의 마지막 실행을 되돌리시겠습니까? %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries get their old names back.</source>
        <translation>
            <numerusform>항목 %n개가 원래 이름으로 돌아갑니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error generation</source>
        <translation>
            <numerusform>오류 %n개 발생</numerusform>
        </translation>
    </message>
    <message>
        <source>the result list is written to it</source>
        <translation>결과 목록이 이 파일에 기록됩니다</translation>
    </message>
    <message numerus="yes">
        <source>Nothing to undo: the %n entries of the run have their old names already</source>
        <translation>
            <numerusform>되돌릴 작업이 없습니다: 이 실행의 항목 %n개가 이미 원래 이름입니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal could not cover %n entries of the run: they were not put back</source>
        <translation>
            <numerusform>저널에 이 실행의 항목 %n개가 기록되지 않았습니다: 되돌리지 않았습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal ends after %n entries, before the run&apos;s end: entries the run renamed after those were not put back</source>
        <translation>
            <numerusform>저널이 항목 %n개 뒤, 실행이 끝나기 전에 끊겼습니다: 그 뒤에 이름을 바꾼 항목은 되돌리지 않았습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal %1 could not be marked undone (%2)</source>
        <translation>저널 %1에 되돌렸다고 표시하지 못했습니다(%2)</translation>
    </message>
    <message>
        <source>The run would rename %1, which holds the journals of the undo (%2): nothing was renamed</source>
        <translation>이 실행은 되돌리기 저널이 있는 %1의 이름을 바꾸게 됩니다(%2): 아무것도 이름을 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>%1Folder does not exist!</source>
        <translation>%1폴더가 없습니다!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read!</source>
        <translation>%1폴더를 읽을 수 없습니다!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read! (%2)</source>
        <translation>%1폴더를 읽을 수 없습니다! (%2)</translation>
    </message>
    <message>
        <source>%1File cannot be made!</source>
        <translation>%1파일을 만들 수 없습니다!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file!</source>
        <translation>%1매개변수 파일을 열 수 없습니다!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (group or others can write it)</source>
        <translation>%1매개변수 파일을 열 수 없습니다! (그룹이나 다른 사용자가 쓸 수 있음)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is another account&apos;s)</source>
        <translation>%1매개변수 파일을 열 수 없습니다! (다른 계정의 파일임)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it has more than one name)</source>
        <translation>%1매개변수 파일을 열 수 없습니다! (이름이 둘 이상임)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is not a regular file)</source>
        <translation>%1매개변수 파일을 열 수 없습니다! (일반 파일이 아님)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (%2)</source>
        <translation>%1매개변수 파일을 열 수 없습니다! (%2)</translation>
    </message>
    <message>
        <source>%1 holds the journals of the undo: nothing was renamed</source>
        <translation>%1에 되돌리기 저널이 있습니다: 아무것도 이름을 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1이(가) 이미 있습니다</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1은(는) 올바른 파일 이름이 아닙니다</translation>
    </message>
    <message>
        <source>%1 is no longer the entry the run renamed</source>
        <translation>%1은(는) 더 이상 실행이 이름을 바꾼 항목이 아닙니다</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2): nothing was undone</source>
        <translation>저널 %1을(를) 읽을 수 없습니다(%2): 아무것도 되돌리지 않았습니다</translation>
    </message>
    <message>
        <source>Run %1 is still going</source>
        <translation>실행 %1이(가) 아직 진행 중입니다</translation>
    </message>
    <message>
        <source>not renamed: the journal cannot be written (%1)</source>
        <translation>이름을 바꾸지 않음: 저널에 쓸 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>The link %1 on the way to %2 was not followed: it is another account&apos;s or lies in a folder others can change. Nothing was renamed</source>
        <translation>%2(으)로 가는 경로의 링크 %1을(를) 따라가지 않았습니다: 다른 계정의 것이거나 다른 사람이 바꿀 수 있는 폴더에 있습니다. 아무것도 이름을 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>%1 is no longer the folder the preview listed: nothing was renamed. Preview it again before Execute</source>
        <translation>%1은(는) 더 이상 미리 보기가 나열한 폴더가 아닙니다: 아무것도 이름을 바꾸지 않았습니다. 실행하기 전에 다시 미리 보기를 하십시오</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n entries; what was renamed can be undone</source>
        <translation>
            <numerusform>%n개 중 %1개에서 멈췄습니다. 이름을 바꾼 항목은 되돌릴 수 있습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>extora::TForm1</name>
    <message>
        <source>Extora is program which moves extension of all file in folder to file name end, and applies the specified extension.</source>
        <translation>Extora는 폴더 안 모든 파일의 확장자를 파일 이름 끝으로 옮기고 지정한 확장자를 붙이는 프로그램입니다.</translation>
    </message>
    <message>
        <source>Folder in which file exists:</source>
        <translation>파일이 있는 폴더:</translation>
    </message>
    <message>
        <source>Refer</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>The specified extension is example of .hgl :  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</source>
        <translation>확장자 .hgl을 지정한 예:  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Extension after change (&quot;.&quot; is not required):</source>
        <translation>바꾼 뒤 확장자 (&quot;.&quot; 불필요):</translation>
    </message>
    <message>
        <source>File name which saves processing result file list (don&apos;t save, unless it has typed):</source>
        <translation>결과 목록을 저장할 파일 (비워 두면 저장 안 함):</translation>
    </message>
    <message>
        <source>Processing result file list (* mark is eroor file)</source>
        <translation>처리 결과 목록 (*는 오류 파일)</translation>
    </message>
    <message>
        <source>Extension before change (&quot;.&quot; is not required, &quot;*&quot; is all extensions):</source>
        <translation>바꾸기 전 확장자 (&quot;.&quot; 불필요, &quot;*&quot;는 모든 확장자):</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Refer: folder in which file exists</source>
        <translation>선택: 파일이 있는 폴더</translation>
    </message>
    <message>
        <source>Refer: file which saves processing result file list</source>
        <translation>선택: 결과 목록을 저장할 파일</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Next failed line</source>
        <translation>다음 실패한 줄</translation>
    </message>
    <message>
        <source>Previous failed line</source>
        <translation>이전 실패한 줄</translation>
    </message>
    <message>
        <source>Why the current line failed</source>
        <translation>현재 줄이 실패한 이유</translation>
    </message>
    <message>
        <source>Stop the run after the entry being renamed now? What was renamed stays renamed and can be undone.</source>
        <translation>지금 이름을 바꾸는 항목 다음에 실행을 멈출까요? 이름을 바꾼 항목은 그대로 남고 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>The lines of this run are in %1.</source>
        <translation>이번 실행의 줄은 %1에 있습니다.</translation>
    </message>
</context>
</TS>
