<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>FileContextMenu</name>
    <message>
        <source>Pasting files...</source>
        <translation>Pegando archivos…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MenuMessages</name>
    <message>
        <source> InvokeCommand failed! </source>
        <translation> ¡La orden ha fallado! </translation>
    </message>
    <message>
        <source> TContextMenuEx component version 2.05</source>
        <translation> Componente TContextMenuEx versión 2.05</translation>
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
        <translation>, propietario %1, grupo %2</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Enlace a %1</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Propiedades de %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permisos:</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nombre nuevo:</translation>
    </message>
</context>
<context>
    <name>ShellMenu</name>
    <message>
        <source>Open(&amp;O)</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Send(&amp;N)</source>
        <translation>&amp;Enviar a</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Paste in(&amp;P)</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Create link(&amp;S)</source>
        <translation>Crear en&amp;lace</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>Eli&amp;minar</translation>
    </message>
    <message>
        <source>Rename(&amp;M)</source>
        <translation>Cambiar &amp;nombre</translation>
    </message>
    <message>
        <source>Properties(&amp;R)</source>
        <translation>Propie&amp;dades</translation>
    </message>
    <message>
        <source>Refresh(&amp;E)	F5</source>
        <translation>Act&amp;ualizar	F5</translation>
    </message>
</context>
<context>
    <name>ShellMessages</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>No se puede abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the link points to an address of type &quot;%2&quot;; only local files and web pages (http, https) are opened</source>
        <translation>No se puede abrir «%1»: el enlace apunta a una dirección de tipo «%2»; solo se abren archivos locales y páginas web (http, https)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no application opens it</source>
        <translation>No se puede abrir «%1»: ninguna aplicación lo abre</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard holds no files</source>
        <translation>No se puede pegar en «%1»: el portapapeles no contiene archivos</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>¿Mover «%1» a la papelera?</translation>
    </message>
    <message numerus="yes">
        <source>Move these %n items to the trash?</source>
        <translation>
            <numerusform>¿Mover %n elemento a la papelera?</numerusform>
            <numerusform>¿Mover estos %n elementos a la papelera?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Crear enlace</translation>
    </message>
    <message>
        <source>Cannot create a link to &quot;%1&quot;: %2</source>
        <translation>No se puede crear un enlace a «%1»: %2</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: the new name is too long</source>
        <translation>No se puede cambiar el nombre de «%1»: el nombre nuevo es demasiado largo</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Arrastrar</translation>
    </message>
    <message>
        <source>Cannot drag &quot;%1&quot;: %2.</source>
        <translation>No se puede arrastrar «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read the properties of &quot;%1&quot;: %2</source>
        <translation>No se pueden leer las propiedades de «%1»: %2</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;: %2.</source>
        <translation>No se puede abrir la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: this item cannot be renamed.</source>
        <translation>No se puede cambiar el nombre de «%1»: este elemento no admite cambios de nombre.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>No se puede cambiar el nombre de «%1» a «%2»: %3.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: its name cannot be written: %3.</source>
        <translation>No se puede cambiar el nombre de «%1» a «%2»: no se puede escribir su nombre: %3.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation>No se puede copiar «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it is a special file</source>
        <translation>No se puede copiar «%1»: es un archivo especial</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it was replaced while it was being copied</source>
        <translation>No se puede copiar «%1»: fue reemplazado mientras se copiaba</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>No se puede crear «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: it was replaced while it was being made</source>
        <translation>No se puede crear «%1»: fue reemplazado mientras se creaba</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot;: %2</source>
        <translation>No se puede mover «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot; from the moved source: it was added or changed during the move and was not copied, so it is left in place</source>
        <translation>No se puede quitar «%1» del origen movido: se añadió o cambió durante el traslado y no se copió, así que se deja en su sitio</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>No se puede eliminar «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: it is not a folder</source>
        <translation>No se puede pegar en «%1»: no es una carpeta</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: not an absolute path of an entry</source>
        <translation>No se puede pegar «%1»: no es la ruta absoluta de una entrada</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot; into &quot;%2&quot;: the destination is inside the folder itself</source>
        <translation>No se puede pegar «%1» en «%2»: el destino está dentro de la propia carpeta</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: its folders are nested more than %2 levels deep, more than can be open at once</source>
        <translation>No se puede pegar «%1»: sus carpetas se anidan a más de %2 niveles, más de las que pueden estar abiertas a la vez</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: no free name in &quot;%2&quot;</source>
        <translation>No se puede pegar «%1»: no queda ningún nombre libre en «%2»</translation>
    </message>
    <message>
        <source> (%1 more entries left so)</source>
        <translation> (otras %1 entradas se dejaron igual)</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is a symbolic link</source>
        <translation>la carpeta de la papelera «%1» es un enlace simbólico</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is not a folder</source>
        <translation>la carpeta de la papelera «%1» no es una carpeta</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; belongs to another user</source>
        <translation>la carpeta de la papelera «%1» pertenece a otro usuario</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; can be written by other users</source>
        <translation>otros usuarios pueden escribir en la carpeta de la papelera «%1»</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2</source>
        <translation>No se puede mover «%1» a la papelera: %2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2, so other users could read or replace what is put there</source>
        <translation>No se puede mover «%1» a la papelera: %2, así que otros usuarios podrían leer o reemplazar lo que se deje allí</translation>
    </message>
    <message>
        <source>an item of that name already exists</source>
        <translation>ya existe un elemento con ese nombre</translation>
    </message>
    <message>
        <source>the name is not valid (empty, &quot;.&quot;, &quot;..&quot;, or holding &quot;/&quot;)</source>
        <translation>el nombre no es válido (vacío, «.», «..» o con «/»)</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard&apos;s list of files is larger than %2 MiB</source>
        <translation>No se puede pegar en «%1»: la lista de archivos del portapapeles supera los %2 MiB</translation>
    </message>
</context>
<context>
    <name>ShellNames</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>Carpeta del sistema</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Raíz</translation>
    </message>
</context>
<context>
    <name>TFolderOpenForm</name>
    <message>
        <source>フォルダーの選択</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>アドレス：</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>選択フォルダ名：</source>
        <translation>Carpeta elegida:</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source> フォルダ</source>
        <translation> Carpetas</translation>
    </message>
</context>
<context>
    <name>extora::MessageTexts</name>
    <message>
        <source>Nothing to undo</source>
        <translation>No hay nada que deshacer</translation>
    </message>
    <message>
        <source>Normal end</source>
        <translation>Finalizado correctamente</translation>
    </message>
    <message>
        <source>Preview: %1, %2</source>
        <translation>Vista previa: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would fail</source>
        <translation>
            <numerusform>%n fallaría</numerusform>
            <numerusform>%n fallarían</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo the last run in %1? %2</source>
        <translation>¿Deshacer la última ejecución en %1? %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries get their old names back.</source>
        <translation>
            <numerusform>%n entrada recupera su nombre anterior.</numerusform>
            <numerusform>%n entradas recuperan su nombre anterior.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error generation</source>
        <translation>
            <numerusform>Se produjo %n error</numerusform>
            <numerusform>Se produjeron %n errores</numerusform>
        </translation>
    </message>
    <message>
        <source>the result list is written to it</source>
        <translation>en él se escribe la lista de resultados</translation>
    </message>
    <message numerus="yes">
        <source>Nothing to undo: the %n entries of the run have their old names already</source>
        <translation>
            <numerusform>No hay nada que deshacer: %n entrada de la ejecución ya tiene su nombre anterior</numerusform>
            <numerusform>No hay nada que deshacer: las %n entradas de la ejecución ya tienen su nombre anterior</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal could not cover %n entries of the run: they were not put back</source>
        <translation>
            <numerusform>El diario no abarca %n entrada de la ejecución: no se restauró</numerusform>
            <numerusform>El diario no abarca %n entradas de la ejecución: no se restauraron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal ends after %n entries, before the run&apos;s end: entries the run renamed after those were not put back</source>
        <translation>
            <numerusform>El diario termina tras %n entrada, antes del final de la ejecución: las entradas renombradas después no se restauraron</numerusform>
            <numerusform>El diario termina tras %n entradas, antes del final de la ejecución: las entradas renombradas después no se restauraron</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal %1 could not be marked undone (%2)</source>
        <translation>No se pudo marcar el diario %1 como deshecho (%2)</translation>
    </message>
    <message>
        <source>The run would rename %1, which holds the journals of the undo (%2): nothing was renamed</source>
        <translation>La ejecución cambiaría el nombre de %1, que contiene los diarios para deshacer (%2): no se cambió ningún nombre</translation>
    </message>
    <message>
        <source>%1Folder does not exist!</source>
        <translation>%1¡La carpeta no existe!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read!</source>
        <translation>%1¡No se puede leer la carpeta!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read! (%2)</source>
        <translation>%1¡No se puede leer la carpeta! (%2)</translation>
    </message>
    <message>
        <source>%1File cannot be made!</source>
        <translation>%1¡No se puede crear el archivo!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file!</source>
        <translation>%1¡No se puede abrir el archivo de parámetros!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (group or others can write it)</source>
        <translation>%1¡No se puede abrir el archivo de parámetros! (el grupo u otros pueden escribirlo)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is another account&apos;s)</source>
        <translation>%1¡No se puede abrir el archivo de parámetros! (pertenece a otra cuenta)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it has more than one name)</source>
        <translation>%1¡No se puede abrir el archivo de parámetros! (tiene más de un nombre)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is not a regular file)</source>
        <translation>%1¡No se puede abrir el archivo de parámetros! (no es un archivo normal)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (%2)</source>
        <translation>%1¡No se puede abrir el archivo de parámetros! (%2)</translation>
    </message>
    <message>
        <source>%1 holds the journals of the undo: nothing was renamed</source>
        <translation>%1 contiene los diarios para deshacer: no se cambió ningún nombre</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 ya existe</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1 no es un nombre de archivo válido</translation>
    </message>
    <message>
        <source>%1 is no longer the entry the run renamed</source>
        <translation>%1 ya no es la entrada que renombró la ejecución</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2): nothing was undone</source>
        <translation>No se puede leer el diario %1 (%2): no se deshizo nada</translation>
    </message>
    <message>
        <source>Run %1 is still going</source>
        <translation>La ejecución %1 aún está en curso</translation>
    </message>
    <message>
        <source>not renamed: the journal cannot be written (%1)</source>
        <translation>sin cambiar el nombre: no se puede escribir el diario (%1)</translation>
    </message>
    <message>
        <source>The link %1 on the way to %2 was not followed: it is another account&apos;s or lies in a folder others can change. Nothing was renamed</source>
        <translation>El enlace %1 en el camino a %2 no se siguió: pertenece a otra cuenta o está en una carpeta que otros pueden cambiar. No se renombró nada</translation>
    </message>
    <message>
        <source>%1 is no longer the folder the preview listed: nothing was renamed. Preview it again before Execute</source>
        <translation>%1 ya no es la carpeta que mostró la vista previa: no se renombró nada. Vuelva a hacer la vista previa antes de ejecutar</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n entries; what was renamed can be undone</source>
        <translation>
            <numerusform>Detenido tras %1 de %n entrada; lo renombrado se puede deshacer</numerusform>
            <numerusform>Detenido tras %1 de %n entradas; lo renombrado se puede deshacer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>extora::TForm1</name>
    <message>
        <source>Extora is program which moves extension of all file in folder to file name end, and applies the specified extension.</source>
        <translation>Extora mueve la extensión de cada archivo de una carpeta al final de su nombre y le aplica la extensión indicada.</translation>
    </message>
    <message>
        <source>Folder in which file exists:</source>
        <translation>Carpeta de los archivos:</translation>
    </message>
    <message>
        <source>Refer</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>The specified extension is example of .hgl :  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</source>
        <translation>Ejemplo con la extensión .hgl:  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Extension after change (&quot;.&quot; is not required):</source>
        <translation>Extensión nueva (sin «.»):</translation>
    </message>
    <message>
        <source>File name which saves processing result file list (don&apos;t save, unless it has typed):</source>
        <translation>Archivo de la lista de resultados (vacío: no se guarda):</translation>
    </message>
    <message>
        <source>Processing result file list (* mark is eroor file)</source>
        <translation>Lista de resultados (* marca un error)</translation>
    </message>
    <message>
        <source>Extension before change (&quot;.&quot; is not required, &quot;*&quot; is all extensions):</source>
        <translation>Extensión actual (sin «.», «*» para todas):</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Simular</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Refer: folder in which file exists</source>
        <translation>Elegir: carpeta de los archivos</translation>
    </message>
    <message>
        <source>Refer: file which saves processing result file list</source>
        <translation>Elegir: archivo de la lista de resultados</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Next failed line</source>
        <translation>Siguiente línea fallida</translation>
    </message>
    <message>
        <source>Previous failed line</source>
        <translation>Línea fallida anterior</translation>
    </message>
    <message>
        <source>Why the current line failed</source>
        <translation>Por qué falló la línea actual</translation>
    </message>
    <message>
        <source>Stop the run after the entry being renamed now? What was renamed stays renamed and can be undone.</source>
        <translation>¿Detener la ejecución tras la entrada que se renombra ahora? Lo renombrado queda renombrado y se puede deshacer.</translation>
    </message>
    <message>
        <source>The lines of this run are in %1.</source>
        <translation>Las líneas de esta ejecución están en %1.</translation>
    </message>
</context>
</TS>
