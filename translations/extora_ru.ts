<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>FileContextMenu</name>
    <message>
        <source>Pasting files...</source>
        <translation>Вставка файлов…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MenuMessages</name>
    <message>
        <source> InvokeCommand failed! </source>
        <translation> Не удалось выполнить команду! </translation>
    </message>
    <message>
        <source> TContextMenuEx component version 2.05</source>
        <translation> Компонент TContextMenuEx версии 2.05</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 байт)</translation>
    </message>
    <message>
        <source>, owner %1, group %2</source>
        <translation>, владелец %1, группа %2</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Ссылка на %1</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 объект</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n объект</numerusform>
            <numerusform>%n объекта</numerusform>
            <numerusform>%n объектов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Свойства: %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Изменён:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Права доступа:</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое имя:</translation>
    </message>
</context>
<context>
    <name>ShellMenu</name>
    <message>
        <source>Open(&amp;O)</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Send(&amp;N)</source>
        <translation>О&amp;тправить</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Paste in(&amp;P)</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Create link(&amp;S)</source>
        <translation>Создать &amp;ссылку</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Rename(&amp;M)</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>Properties(&amp;R)</source>
        <translation>Сво&amp;йства</translation>
    </message>
    <message>
        <source>Refresh(&amp;E)	F5</source>
        <translation>Об&amp;новить	F5</translation>
    </message>
</context>
<context>
    <name>ShellMessages</name>
    <message>
        <source>Open</source>
        <translation>Открытие</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Не удалось открыть «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the link points to an address of type &quot;%2&quot;; only local files and web pages (http, https) are opened</source>
        <translation>Не удалось открыть «%1»: ссылка ведёт на адрес типа «%2»; открываются только локальные файлы и веб-страницы (http, https)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no application opens it</source>
        <translation>Не удалось открыть «%1»: нет приложения, которое его открывает</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard holds no files</source>
        <translation>Не удалось вставить в «%1»: в буфере обмена нет файлов</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>Переместить «%1» в корзину?</translation>
    </message>
    <message numerus="yes">
        <source>Move these %n items to the trash?</source>
        <translation>
            <numerusform>Переместить %n объект в корзину?</numerusform>
            <numerusform>Переместить эти %n объекта в корзину?</numerusform>
            <numerusform>Переместить эти %n объектов в корзину?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Создание ссылки</translation>
    </message>
    <message>
        <source>Cannot create a link to &quot;%1&quot;: %2</source>
        <translation>Не удалось создать ссылку на «%1»: %2</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: the new name is too long</source>
        <translation>Не удалось переименовать «%1»: новое имя слишком длинное</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>Cannot drag &quot;%1&quot;: %2.</source>
        <translation>Не удалось перетащить «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read the properties of &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать свойства «%1»: %2</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открытие папки</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;: %2.</source>
        <translation>Не удалось открыть папку «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: this item cannot be renamed.</source>
        <translation>Не удалось переименовать «%1»: этот объект нельзя переименовать.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>Не удалось переименовать «%1» в «%2»: %3.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: its name cannot be written: %3.</source>
        <translation>Не удалось переименовать «%1» в «%2»: не удалось записать имя: %3.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation>Не удалось скопировать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it is a special file</source>
        <translation>Не удалось скопировать «%1»: это специальный файл</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it was replaced while it was being copied</source>
        <translation>Не удалось скопировать «%1»: файл был заменён во время копирования</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Не удалось создать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: it was replaced while it was being made</source>
        <translation>Не удалось создать «%1»: объект был заменён во время создания</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot;: %2</source>
        <translation>Не удалось переместить «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot; from the moved source: it was added or changed during the move and was not copied, so it is left in place</source>
        <translation>Не удалось убрать «%1» из перемещённого источника: объект был добавлен или изменён во время перемещения и не скопирован, поэтому оставлен на месте</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>Не удалось удалить «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: it is not a folder</source>
        <translation>Не удалось вставить в «%1»: это не папка</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: not an absolute path of an entry</source>
        <translation>Не удалось вставить «%1»: это не абсолютный путь к объекту</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot; into &quot;%2&quot;: the destination is inside the folder itself</source>
        <translation>Не удалось вставить «%1» в «%2»: место назначения находится внутри самой папки</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: its folders are nested more than %2 levels deep, more than can be open at once</source>
        <translation>Не удалось вставить «%1»: вложенность его папок больше %2 уровней — больше, чем можно открыть одновременно</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: no free name in &quot;%2&quot;</source>
        <translation>Не удалось вставить «%1»: в «%2» нет свободного имени</translation>
    </message>
    <message>
        <source> (%1 more entries left so)</source>
        <translation> (ещё объектов оставлено так же: %1)</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is a symbolic link</source>
        <translation>папка корзины «%1» — символическая ссылка</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is not a folder</source>
        <translation>папка корзины «%1» — не папка</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; belongs to another user</source>
        <translation>папка корзины «%1» принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; can be written by other users</source>
        <translation>в папку корзины «%1» могут писать другие пользователи</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2</source>
        <translation>Не удалось переместить «%1» в корзину: %2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2, so other users could read or replace what is put there</source>
        <translation>Не удалось переместить «%1» в корзину: %2, поэтому другие пользователи могли бы прочитать или подменить то, что туда попадёт</translation>
    </message>
    <message>
        <source>an item of that name already exists</source>
        <translation>объект с таким именем уже существует</translation>
    </message>
    <message>
        <source>the name is not valid (empty, &quot;.&quot;, &quot;..&quot;, or holding &quot;/&quot;)</source>
        <translation>недопустимое имя (пустое, «.», «..» или содержит «/»)</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard&apos;s list of files is larger than %2 MiB</source>
        <translation>Невозможно вставить в «%1»: список файлов в буфере обмена больше %2 МиБ</translation>
    </message>
</context>
<context>
    <name>ShellNames</name>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>Системная папка</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Том</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Корень</translation>
    </message>
</context>
<context>
    <name>TFolderOpenForm</name>
    <message>
        <source>フォルダーの選択</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>アドレス：</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>選択フォルダ名：</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source> フォルダ</source>
        <translation> Папки</translation>
    </message>
</context>
<context>
    <name>extora::MessageTexts</name>
    <message>
        <source>Nothing to undo</source>
        <translation>Нечего отменять</translation>
    </message>
    <message>
        <source>Normal end</source>
        <translation>Успешно завершено</translation>
    </message>
    <message>
        <source>Preview: %1, %2</source>
        <translation>Предпросмотр: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n объект</numerusform>
            <numerusform>%n объекта</numerusform>
            <numerusform>%n объектов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would fail</source>
        <translation>
            <numerusform>с ошибкой: %n</numerusform>
            <numerusform>с ошибкой: %n</numerusform>
            <numerusform>с ошибкой: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo the last run in %1? %2</source>
        <translation>Отменить последний запуск в %1? %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries get their old names back.</source>
        <translation>
            <numerusform>%n объект получит прежнее имя.</numerusform>
            <numerusform>%n объекта получат прежние имена.</numerusform>
            <numerusform>%n объектов получат прежние имена.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error generation</source>
        <translation>
            <numerusform>Произошла %n ошибка</numerusform>
            <numerusform>Произошло %n ошибки</numerusform>
            <numerusform>Произошло %n ошибок</numerusform>
        </translation>
    </message>
    <message>
        <source>the result list is written to it</source>
        <translation>в него записывается список результатов</translation>
    </message>
    <message numerus="yes">
        <source>Nothing to undo: the %n entries of the run have their old names already</source>
        <translation>
            <numerusform>Нечего отменять: %n объект запуска уже носит прежнее имя</numerusform>
            <numerusform>Нечего отменять: %n объекта запуска уже носят прежние имена</numerusform>
            <numerusform>Нечего отменять: %n объектов запуска уже носят прежние имена</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal could not cover %n entries of the run: they were not put back</source>
        <translation>
            <numerusform>Журнал не охватывает %n объект запуска: он не возвращён</numerusform>
            <numerusform>Журнал не охватывает %n объекта запуска: они не возвращены</numerusform>
            <numerusform>Журнал не охватывает %n объектов запуска: они не возвращены</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal ends after %n entries, before the run&apos;s end: entries the run renamed after those were not put back</source>
        <translation>
            <numerusform>Журнал обрывается после %n объекта, до конца запуска: объекты, переименованные после него, не возвращены</numerusform>
            <numerusform>Журнал обрывается после %n объектов, до конца запуска: объекты, переименованные после них, не возвращены</numerusform>
            <numerusform>Журнал обрывается после %n объектов, до конца запуска: объекты, переименованные после них, не возвращены</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal %1 could not be marked undone (%2)</source>
        <translation>Не удалось отметить журнал %1 как отменённый (%2)</translation>
    </message>
    <message>
        <source>The run would rename %1, which holds the journals of the undo (%2): nothing was renamed</source>
        <translation>Запуск переименовал бы %1, где хранятся журналы отмены (%2): ничего не переименовано</translation>
    </message>
    <message>
        <source>%1Folder does not exist!</source>
        <translation>%1Папка не существует!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read!</source>
        <translation>%1Не удалось прочитать папку!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read! (%2)</source>
        <translation>%1Не удалось прочитать папку! (%2)</translation>
    </message>
    <message>
        <source>%1File cannot be made!</source>
        <translation>%1Не удалось создать файл!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file!</source>
        <translation>%1Не удалось открыть файл параметров!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (group or others can write it)</source>
        <translation>%1Не удалось открыть файл параметров! (в него могут писать группа или другие)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is another account&apos;s)</source>
        <translation>%1Не удалось открыть файл параметров! (он принадлежит другой учётной записи)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it has more than one name)</source>
        <translation>%1Не удалось открыть файл параметров! (у него больше одного имени)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is not a regular file)</source>
        <translation>%1Не удалось открыть файл параметров! (это не обычный файл)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (%2)</source>
        <translation>%1Не удалось открыть файл параметров! (%2)</translation>
    </message>
    <message>
        <source>%1 holds the journals of the undo: nothing was renamed</source>
        <translation>В %1 хранятся журналы отмены: ничего не переименовано</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 уже существует</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1 — недопустимое имя файла</translation>
    </message>
    <message>
        <source>%1 is no longer the entry the run renamed</source>
        <translation>%1 уже не тот объект, который переименовал запуск</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2): nothing was undone</source>
        <translation>Не удалось прочитать журнал %1 (%2): ничего не отменено</translation>
    </message>
    <message>
        <source>Run %1 is still going</source>
        <translation>Запуск %1 ещё не завершён</translation>
    </message>
    <message>
        <source>not renamed: the journal cannot be written (%1)</source>
        <translation>не переименован: не удалось записать журнал (%1)</translation>
    </message>
    <message>
        <source>The link %1 on the way to %2 was not followed: it is another account&apos;s or lies in a folder others can change. Nothing was renamed</source>
        <translation>Ссылка %1 на пути к %2 не была пройдена: она принадлежит другой учётной записи или лежит в папке, которую могут изменить другие. Ничего не переименовано</translation>
    </message>
    <message>
        <source>%1 is no longer the folder the preview listed: nothing was renamed. Preview it again before Execute</source>
        <translation>%1 — уже не та папка, которую показал предварительный просмотр: ничего не переименовано. Повторите просмотр перед выполнением</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n entries; what was renamed can be undone</source>
        <translation>
            <numerusform>Остановлено после %1 из %n записи; переименованное можно отменить</numerusform>
            <numerusform>Остановлено после %1 из %n записей; переименованное можно отменить</numerusform>
            <numerusform>Остановлено после %1 из %n записей; переименованное можно отменить</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>extora::TForm1</name>
    <message>
        <source>Extora is program which moves extension of all file in folder to file name end, and applies the specified extension.</source>
        <translation>Extora переносит расширение каждого файла папки в конец его имени и добавляет указанное расширение.</translation>
    </message>
    <message>
        <source>Folder in which file exists:</source>
        <translation>Папка с файлами:</translation>
    </message>
    <message>
        <source>Refer</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>The specified extension is example of .hgl :  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</source>
        <translation>Пример с расширением .hgl:  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Extension after change (&quot;.&quot; is not required):</source>
        <translation>Новое расширение (без «.»):</translation>
    </message>
    <message>
        <source>File name which saves processing result file list (don&apos;t save, unless it has typed):</source>
        <translation>Файл списка результатов (пусто — не сохранять):</translation>
    </message>
    <message>
        <source>Processing result file list (* mark is eroor file)</source>
        <translation>Список результатов (* — ошибка)</translation>
    </message>
    <message>
        <source>Extension before change (&quot;.&quot; is not required, &quot;*&quot; is all extensions):</source>
        <translation>Текущее расширение (без «.», «*» — все):</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Refer: folder in which file exists</source>
        <translation>Обзор: папка с файлами</translation>
    </message>
    <message>
        <source>Refer: file which saves processing result file list</source>
        <translation>Обзор: файл списка результатов</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Next failed line</source>
        <translation>Следующая строка с ошибкой</translation>
    </message>
    <message>
        <source>Previous failed line</source>
        <translation>Предыдущая строка с ошибкой</translation>
    </message>
    <message>
        <source>Why the current line failed</source>
        <translation>Почему текущая строка не удалась</translation>
    </message>
    <message>
        <source>Stop the run after the entry being renamed now? What was renamed stays renamed and can be undone.</source>
        <translation>Остановить запуск после записи, переименовываемой сейчас? Переименованное останется переименованным, и это можно отменить.</translation>
    </message>
    <message>
        <source>The lines of this run are in %1.</source>
        <translation>Строки этого запуска находятся в %1.</translation>
    </message>
</context>
</TS>
