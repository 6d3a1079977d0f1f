<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>FileContextMenu</name>
    <message>
        <source>Pasting files...</source>
        <translation>Colando arquivos…</translation>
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
        <translation> O comando falhou! </translation>
    </message>
    <message>
        <source> TContextMenuEx component version 2.05</source>
        <translation> Componente TContextMenuEx versão 2.05</translation>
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
        <translation>, dono %1, grupo %2</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Link para %1</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Propriedades de %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permissões:</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Novo nome:</translation>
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
        <translation>&amp;Enviar para</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Paste in(&amp;P)</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Create link(&amp;S)</source>
        <translation>Criar &amp;link</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Rename(&amp;M)</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>Properties(&amp;R)</source>
        <translation>&amp;Propriedades</translation>
    </message>
    <message>
        <source>Refresh(&amp;E)	F5</source>
        <translation>Atuali&amp;zar	F5</translation>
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
        <translation>Não é possível abrir “%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the link points to an address of type &quot;%2&quot;; only local files and web pages (http, https) are opened</source>
        <translation>Não é possível abrir “%1”: o link aponta para um endereço do tipo “%2”; só são abertos arquivos locais e páginas da web (http, https)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no application opens it</source>
        <translation>Não é possível abrir “%1”: nenhum aplicativo o abre</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard holds no files</source>
        <translation>Não é possível colar em “%1”: a área de transferência não contém arquivos</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>Mover “%1” para a lixeira?</translation>
    </message>
    <message numerus="yes">
        <source>Move these %n items to the trash?</source>
        <translation>
            <numerusform>Mover %n item para a lixeira?</numerusform>
            <numerusform>Mover estes %n itens para a lixeira?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Criar link</translation>
    </message>
    <message>
        <source>Cannot create a link to &quot;%1&quot;: %2</source>
        <translation>Não é possível criar um link para “%1”: %2</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: the new name is too long</source>
        <translation>Não é possível renomear “%1”: o novo nome é longo demais</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Arrastar</translation>
    </message>
    <message>
        <source>Cannot drag &quot;%1&quot;: %2.</source>
        <translation>Não é possível arrastar “%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot read the properties of &quot;%1&quot;: %2</source>
        <translation>Não é possível ler as propriedades de “%1”: %2</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;: %2.</source>
        <translation>Não é possível abrir a pasta “%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: this item cannot be renamed.</source>
        <translation>Não é possível renomear “%1”: este item não pode ser renomeado.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>Não é possível renomear “%1” para “%2”: %3.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: its name cannot be written: %3.</source>
        <translation>Não é possível renomear “%1” para “%2”: o nome não pode ser gravado: %3.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation>Não é possível copiar “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it is a special file</source>
        <translation>Não é possível copiar “%1”: é um arquivo especial</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não é possível ler “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it was replaced while it was being copied</source>
        <translation>Não é possível copiar “%1”: foi substituído durante a cópia</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Não é possível criar “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: it was replaced while it was being made</source>
        <translation>Não é possível criar “%1”: foi substituído durante a criação</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot;: %2</source>
        <translation>Não é possível mover “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot; from the moved source: it was added or changed during the move and was not copied, so it is left in place</source>
        <translation>Não é possível remover “%1” da origem movida: foi adicionado ou alterado durante a movimentação e não foi copiado, por isso fica onde está</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>Não é possível remover “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: it is not a folder</source>
        <translation>Não é possível colar em “%1”: não é uma pasta</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: not an absolute path of an entry</source>
        <translation>Não é possível colar “%1”: não é o caminho absoluto de uma entrada</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot; into &quot;%2&quot;: the destination is inside the folder itself</source>
        <translation>Não é possível colar “%1” em “%2”: o destino está dentro da própria pasta</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: its folders are nested more than %2 levels deep, more than can be open at once</source>
        <translation>Não é possível colar “%1”: suas pastas estão aninhadas em mais de %2 níveis, mais do que podem ficar abertas ao mesmo tempo</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: no free name in &quot;%2&quot;</source>
        <translation>Não é possível colar “%1”: não há nome livre em “%2”</translation>
    </message>
    <message>
        <source> (%1 more entries left so)</source>
        <translation> (mais %1 entradas deixadas assim)</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is a symbolic link</source>
        <translation>a pasta da lixeira “%1” é um link simbólico</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is not a folder</source>
        <translation>a pasta da lixeira “%1” não é uma pasta</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; belongs to another user</source>
        <translation>a pasta da lixeira “%1” pertence a outro usuário</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; can be written by other users</source>
        <translation>a pasta da lixeira “%1” pode ser gravada por outros usuários</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2</source>
        <translation>Não é possível mover “%1” para a lixeira: %2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2, so other users could read or replace what is put there</source>
        <translation>Não é possível mover “%1” para a lixeira: %2, então outros usuários poderiam ler ou substituir o que for colocado lá</translation>
    </message>
    <message>
        <source>an item of that name already exists</source>
        <translation>já existe um item com esse nome</translation>
    </message>
    <message>
        <source>the name is not valid (empty, &quot;.&quot;, &quot;..&quot;, or holding &quot;/&quot;)</source>
        <translation>o nome não é válido (vazio, “.”, “..” ou com “/”)</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard&apos;s list of files is larger than %2 MiB</source>
        <translation>Não é possível colar em “%1”: a lista de arquivos da área de transferência passa de %2 MiB</translation>
    </message>
</context>
<context>
    <name>ShellNames</name>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>Pasta do sistema</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Raiz</translation>
    </message>
</context>
<context>
    <name>TFolderOpenForm</name>
    <message>
        <source>フォルダーの選択</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>アドレス：</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>選択フォルダ名：</source>
        <translation>Pasta escolhida:</translation>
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
        <translation> Pastas</translation>
    </message>
</context>
<context>
    <name>extora::MessageTexts</name>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada para desfazer</translation>
    </message>
    <message>
        <source>Normal end</source>
        <translation>Concluído normalmente</translation>
    </message>
    <message>
        <source>Preview: %1, %2</source>
        <translation>Prévia: %1, %2</translation>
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
            <numerusform>%n falharia</numerusform>
            <numerusform>%n falhariam</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo the last run in %1? %2</source>
        <translation>Desfazer a última execução em %1? %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries get their old names back.</source>
        <translation>
            <numerusform>%n entrada volta ao nome anterior.</numerusform>
            <numerusform>%n entradas voltam ao nome anterior.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error generation</source>
        <translation>
            <numerusform>Ocorreu %n erro</numerusform>
            <numerusform>Ocorreram %n erros</numerusform>
        </translation>
    </message>
    <message>
        <source>the result list is written to it</source>
        <translation>a lista de resultados é gravada nele</translation>
    </message>
    <message numerus="yes">
        <source>Nothing to undo: the %n entries of the run have their old names already</source>
        <translation>
            <numerusform>Nada para desfazer: %n entrada da execução já tem o nome anterior</numerusform>
            <numerusform>Nada para desfazer: as %n entradas da execução já têm o nome anterior</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal could not cover %n entries of the run: they were not put back</source>
        <translation>
            <numerusform>O registro não cobre %n entrada da execução: ela não foi restaurada</numerusform>
            <numerusform>O registro não cobre %n entradas da execução: elas não foram restauradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal ends after %n entries, before the run&apos;s end: entries the run renamed after those were not put back</source>
        <translation>
            <numerusform>O registro termina após %n entrada, antes do fim da execução: as entradas renomeadas depois não foram restauradas</numerusform>
            <numerusform>O registro termina após %n entradas, antes do fim da execução: as entradas renomeadas depois não foram restauradas</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal %1 could not be marked undone (%2)</source>
        <translation>Não foi possível marcar o registro %1 como desfeito (%2)</translation>
    </message>
    <message>
        <source>The run would rename %1, which holds the journals of the undo (%2): nothing was renamed</source>
        <translation>A execução renomearia %1, que contém os registros para desfazer (%2): nada foi renomeado</translation>
    </message>
    <message>
        <source>%1Folder does not exist!</source>
        <translation>%1A pasta não existe!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read!</source>
        <translation>%1Não é possível ler a pasta!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read! (%2)</source>
        <translation>%1Não é possível ler a pasta! (%2)</translation>
    </message>
    <message>
        <source>%1File cannot be made!</source>
        <translation>%1Não é possível criar o arquivo!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file!</source>
        <translation>%1Não é possível abrir o arquivo de parâmetros!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (group or others can write it)</source>
        <translation>%1Não é possível abrir o arquivo de parâmetros! (o grupo ou outros podem gravá-lo)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is another account&apos;s)</source>
        <translation>%1Não é possível abrir o arquivo de parâmetros! (pertence a outra conta)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it has more than one name)</source>
        <translation>%1Não é possível abrir o arquivo de parâmetros! (tem mais de um nome)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is not a regular file)</source>
        <translation>%1Não é possível abrir o arquivo de parâmetros! (não é um arquivo comum)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (%2)</source>
        <translation>%1Não é possível abrir o arquivo de parâmetros! (%2)</translation>
    </message>
    <message>
        <source>%1 holds the journals of the undo: nothing was renamed</source>
        <translation>%1 contém os registros para desfazer: nada foi renomeado</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 já existe</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1 não é um nome de arquivo válido</translation>
    </message>
    <message>
        <source>%1 is no longer the entry the run renamed</source>
        <translation>%1 não é mais a entrada que a execução renomeou</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2): nothing was undone</source>
        <translation>Não é possível ler o registro %1 (%2): nada foi desfeito</translation>
    </message>
    <message>
        <source>Run %1 is still going</source>
        <translation>A execução %1 ainda está em andamento</translation>
    </message>
    <message>
        <source>not renamed: the journal cannot be written (%1)</source>
        <translation>não renomeado: não é possível gravar o registro (%1)</translation>
    </message>
    <message>
        <source>The link %1 on the way to %2 was not followed: it is another account&apos;s or lies in a folder others can change. Nothing was renamed</source>
        <translation>O link %1 no caminho para %2 não foi seguido: ele é de outra conta ou está em uma pasta que outros podem alterar. Nada foi renomeado</translation>
    </message>
    <message>
        <source>%1 is no longer the folder the preview listed: nothing was renamed. Preview it again before Execute</source>
        <translation>%1 não é mais a pasta que a prévia mostrou: nada foi renomeado. Faça a prévia de novo antes de executar</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n entries; what was renamed can be undone</source>
        <translation>
            <numerusform>Parado após %1 de %n entrada; o que foi renomeado pode ser desfeito</numerusform>
            <numerusform>Parado após %1 de %n entradas; o que foi renomeado pode ser desfeito</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>extora::TForm1</name>
    <message>
        <source>Extora is program which moves extension of all file in folder to file name end, and applies the specified extension.</source>
        <translation>O Extora move a extensão de cada arquivo de uma pasta para o fim do nome e aplica a extensão indicada.</translation>
    </message>
    <message>
        <source>Folder in which file exists:</source>
        <translation>Pasta dos arquivos:</translation>
    </message>
    <message>
        <source>Refer</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>The specified extension is example of .hgl :  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</source>
        <translation>Exemplo com a extensão .hgl:  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Extension after change (&quot;.&quot; is not required):</source>
        <translation>Extensão nova (sem “.”):</translation>
    </message>
    <message>
        <source>File name which saves processing result file list (don&apos;t save, unless it has typed):</source>
        <translation>Arquivo da lista de resultados (vazio: não salva):</translation>
    </message>
    <message>
        <source>Processing result file list (* mark is eroor file)</source>
        <translation>Lista de resultados (* marca um erro)</translation>
    </message>
    <message>
        <source>Extension before change (&quot;.&quot; is not required, &quot;*&quot; is all extensions):</source>
        <translation>Extensão atual (sem “.”, “*” para todas):</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Refer: folder in which file exists</source>
        <translation>Escolher: pasta dos arquivos</translation>
    </message>
    <message>
        <source>Refer: file which saves processing result file list</source>
        <translation>Escolher: arquivo da lista de resultados</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Next failed line</source>
        <translation>Próxima linha com falha</translation>
    </message>
    <message>
        <source>Previous failed line</source>
        <translation>Linha com falha anterior</translation>
    </message>
    <message>
        <source>Why the current line failed</source>
        <translation>Por que a linha atual falhou</translation>
    </message>
    <message>
        <source>Stop the run after the entry being renamed now? What was renamed stays renamed and can be undone.</source>
        <translation>Parar a execução após a entrada que está sendo renomeada? O que foi renomeado continua renomeado e pode ser desfeito.</translation>
    </message>
    <message>
        <source>The lines of this run are in %1.</source>
        <translation>As linhas desta execução estão em %1.</translation>
    </message>
</context>
</TS>
