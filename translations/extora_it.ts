<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>FileContextMenu</name>
    <message>
        <source>Pasting files...</source>
        <translation>Incollaggio dei file…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MenuMessages</name>
    <message>
        <source> InvokeCommand failed! </source>
        <translation> Il comando non è riuscito! </translation>
    </message>
    <message>
        <source> TContextMenuEx component version 2.05</source>
        <translation> Componente TContextMenuEx versione 2.05</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 byte)</translation>
    </message>
    <message>
        <source>, owner %1, group %2</source>
        <translation>, proprietario %1, gruppo %2</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Collegamento a %1</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Proprietà di %1</translation>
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
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificato:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permessi:</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
</context>
<context>
    <name>ShellMenu</name>
    <message>
        <source>Open(&amp;O)</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Send(&amp;N)</source>
        <translation>&amp;Invia a</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Paste in(&amp;P)</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>Create link(&amp;S)</source>
        <translation>Crea co&amp;llegamento</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Rename(&amp;M)</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>Properties(&amp;R)</source>
        <translation>&amp;Proprietà</translation>
    </message>
    <message>
        <source>Refresh(&amp;E)	F5</source>
        <translation>A&amp;ggiorna	F5</translation>
    </message>
</context>
<context>
    <name>ShellMessages</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Impossibile aprire «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the link points to an address of type &quot;%2&quot;; only local files and web pages (http, https) are opened</source>
        <translation>Impossibile aprire «%1»: il collegamento punta a un indirizzo di tipo «%2»; si aprono solo file locali e pagine web (http, https)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no application opens it</source>
        <translation>Impossibile aprire «%1»: nessuna applicazione lo apre</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard holds no files</source>
        <translation>Impossibile incollare in «%1»: gli appunti non contengono file</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>Spostare «%1» nel cestino?</translation>
    </message>
    <message numerus="yes">
        <source>Move these %n items to the trash?</source>
        <translation>
            <numerusform>Spostare %n elemento nel cestino?</numerusform>
            <numerusform>Spostare questi %n elementi nel cestino?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Crea collegamento</translation>
    </message>
    <message>
        <source>Cannot create a link to &quot;%1&quot;: %2</source>
        <translation>Impossibile creare un collegamento a «%1»: %2</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: the new name is too long</source>
        <translation>Impossibile rinominare «%1»: il nuovo nome è troppo lungo</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Trascina</translation>
    </message>
    <message>
        <source>Cannot drag &quot;%1&quot;: %2.</source>
        <translation>Impossibile trascinare «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read the properties of &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere le proprietà di «%1»: %2</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;: %2.</source>
        <translation>Impossibile aprire la cartella «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: this item cannot be renamed.</source>
        <translation>Impossibile rinominare «%1»: questo elemento non si può rinominare.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>Impossibile rinominare «%1» in «%2»: %3.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: its name cannot be written: %3.</source>
        <translation>Impossibile rinominare «%1» in «%2»: non si può scrivere il suo nome: %3.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation>Impossibile copiare «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it is a special file</source>
        <translation>Impossibile copiare «%1»: è un file speciale</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it was replaced while it was being copied</source>
        <translation>Impossibile copiare «%1»: è stato sostituito durante la copia</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Impossibile creare «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: it was replaced while it was being made</source>
        <translation>Impossibile creare «%1»: è stato sostituito durante la creazione</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot;: %2</source>
        <translation>Impossibile spostare «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot; from the moved source: it was added or changed during the move and was not copied, so it is left in place</source>
        <translation>Impossibile rimuovere «%1» dall’origine spostata: è stato aggiunto o modificato durante lo spostamento e non è stato copiato, perciò resta al suo posto</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>Impossibile rimuovere «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: it is not a folder</source>
        <translation>Impossibile incollare in «%1»: non è una cartella</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: not an absolute path of an entry</source>
        <translation>Impossibile incollare «%1»: non è il percorso assoluto di una voce</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot; into &quot;%2&quot;: the destination is inside the folder itself</source>
        <translation>Impossibile incollare «%1» in «%2»: la destinazione si trova dentro la cartella stessa</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: its folders are nested more than %2 levels deep, more than can be open at once</source>
        <translation>Impossibile incollare «%1»: le sue cartelle sono annidate per più di %2 livelli, più di quante se ne possano aprire insieme</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: no free name in &quot;%2&quot;</source>
        <translation>Impossibile incollare «%1»: nessun nome libero in «%2»</translation>
    </message>
    <message>
        <source> (%1 more entries left so)</source>
        <translation> (altre %1 voci lasciate così)</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is a symbolic link</source>
        <translation>la cartella del cestino «%1» è un collegamento simbolico</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is not a folder</source>
        <translation>la cartella del cestino «%1» non è una cartella</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; belongs to another user</source>
        <translation>la cartella del cestino «%1» appartiene a un altro utente</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; can be written by other users</source>
        <translation>la cartella del cestino «%1» è scrivibile da altri utenti</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2</source>
        <translation>Impossibile spostare «%1» nel cestino: %2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2, so other users could read or replace what is put there</source>
        <translation>Impossibile spostare «%1» nel cestino: %2, quindi altri utenti potrebbero leggere o sostituire ciò che vi viene messo</translation>
    </message>
    <message>
        <source>an item of that name already exists</source>
        <translation>esiste già un elemento con quel nome</translation>
    </message>
    <message>
        <source>the name is not valid (empty, &quot;.&quot;, &quot;..&quot;, or holding &quot;/&quot;)</source>
        <translation>il nome non è valido (vuoto, «.», «..» o con «/»)</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard&apos;s list of files is larger than %2 MiB</source>
        <translation>Impossibile incollare in «%1»: l&apos;elenco dei file negli appunti supera %2 MiB</translation>
    </message>
</context>
<context>
    <name>ShellNames</name>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>Cartella di sistema</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Radice</translation>
    </message>
</context>
<context>
    <name>TFolderOpenForm</name>
    <message>
        <source>フォルダーの選択</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>アドレス：</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>選択フォルダ名：</source>
        <translation>Cartella scelta:</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Su</translation>
    </message>
    <message>
        <source> フォルダ</source>
        <translation> Cartelle</translation>
    </message>
</context>
<context>
    <name>extora::MessageTexts</name>
    <message>
        <source>Nothing to undo</source>
        <translation>Niente da annullare</translation>
    </message>
    <message>
        <source>Normal end</source>
        <translation>Terminato regolarmente</translation>
    </message>
    <message>
        <source>Preview: %1, %2</source>
        <translation>Anteprima: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n voce</numerusform>
            <numerusform>%n voci</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would fail</source>
        <translation>
            <numerusform>%n non riuscirebbe</numerusform>
            <numerusform>%n non riuscirebbero</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo the last run in %1? %2</source>
        <translation>Annullare l’ultima esecuzione in %1? %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries get their old names back.</source>
        <translation>
            <numerusform>%n voce riprende il nome precedente.</numerusform>
            <numerusform>%n voci riprendono il nome precedente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error generation</source>
        <translation>
            <numerusform>Si è verificato %n errore</numerusform>
            <numerusform>Si sono verificati %n errori</numerusform>
        </translation>
    </message>
    <message>
        <source>the result list is written to it</source>
        <translation>vi viene scritto l’elenco dei risultati</translation>
    </message>
    <message numerus="yes">
        <source>Nothing to undo: the %n entries of the run have their old names already</source>
        <translation>
            <numerusform>Niente da annullare: %n voce dell’esecuzione ha già il nome precedente</numerusform>
            <numerusform>Niente da annullare: le %n voci dell’esecuzione hanno già il nome precedente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal could not cover %n entries of the run: they were not put back</source>
        <translation>
            <numerusform>Il registro non copre %n voce dell’esecuzione: non è stata ripristinata</numerusform>
            <numerusform>Il registro non copre %n voci dell’esecuzione: non sono state ripristinate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal ends after %n entries, before the run&apos;s end: entries the run renamed after those were not put back</source>
        <translation>
            <numerusform>Il registro finisce dopo %n voce, prima della fine dell’esecuzione: le voci rinominate dopo non sono state ripristinate</numerusform>
            <numerusform>Il registro finisce dopo %n voci, prima della fine dell’esecuzione: le voci rinominate dopo non sono state ripristinate</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal %1 could not be marked undone (%2)</source>
        <translation>Impossibile segnare il registro %1 come annullato (%2)</translation>
    </message>
    <message>
        <source>The run would rename %1, which holds the journals of the undo (%2): nothing was renamed</source>
        <translation>L’esecuzione rinominerebbe %1, che contiene i registri per l’annullamento (%2): non è stato rinominato nulla</translation>
    </message>
    <message>
        <source>%1Folder does not exist!</source>
        <translation>%1La cartella non esiste!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read!</source>
        <translation>%1Impossibile leggere la cartella!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read! (%2)</source>
        <translation>%1Impossibile leggere la cartella! (%2)</translation>
    </message>
    <message>
        <source>%1File cannot be made!</source>
        <translation>%1Impossibile creare il file!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file!</source>
        <translation>%1Impossibile aprire il file dei parametri!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (group or others can write it)</source>
        <translation>%1Impossibile aprire il file dei parametri! (il gruppo o altri possono scriverlo)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is another account&apos;s)</source>
        <translation>%1Impossibile aprire il file dei parametri! (appartiene a un altro account)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it has more than one name)</source>
        <translation>%1Impossibile aprire il file dei parametri! (ha più di un nome)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is not a regular file)</source>
        <translation>%1Impossibile aprire il file dei parametri! (non è un file normale)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (%2)</source>
        <translation>%1Impossibile aprire il file dei parametri! (%2)</translation>
    </message>
    <message>
        <source>%1 holds the journals of the undo: nothing was renamed</source>
        <translation>%1 contiene i registri per l’annullamento: non è stato rinominato nulla</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 esiste già</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1 non è un nome di file valido</translation>
    </message>
    <message>
        <source>%1 is no longer the entry the run renamed</source>
        <translation>%1 non è più la voce rinominata dall’esecuzione</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2): nothing was undone</source>
        <translation>Impossibile leggere il registro %1 (%2): non è stato annullato nulla</translation>
    </message>
    <message>
        <source>Run %1 is still going</source>
        <translation>L’esecuzione %1 è ancora in corso</translation>
    </message>
    <message>
        <source>not renamed: the journal cannot be written (%1)</source>
        <translation>non rinominato: impossibile scrivere il registro (%1)</translation>
    </message>
    <message>
        <source>The link %1 on the way to %2 was not followed: it is another account&apos;s or lies in a folder others can change. Nothing was renamed</source>
        <translation>Il collegamento %1 sul percorso verso %2 non è stato seguito: appartiene a un altro account o si trova in una cartella che altri possono modificare. Nulla è stato rinominato</translation>
    </message>
    <message>
        <source>%1 is no longer the folder the preview listed: nothing was renamed. Preview it again before Execute</source>
        <translation>%1 non è più la cartella mostrata dall&apos;anteprima: nulla è stato rinominato. Ripetere l&apos;anteprima prima di eseguire</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n entries; what was renamed can be undone</source>
        <translation>
            <numerusform>Fermato dopo %1 di %n voce; ciò che è stato rinominato si può annullare</numerusform>
            <numerusform>Fermato dopo %1 di %n voci; ciò che è stato rinominato si può annullare</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>extora::TForm1</name>
    <message>
        <source>Extora is program which moves extension of all file in folder to file name end, and applies the specified extension.</source>
        <translation>Extora sposta l’estensione di ogni file di una cartella alla fine del nome e applica l’estensione indicata.</translation>
    </message>
    <message>
        <source>Folder in which file exists:</source>
        <translation>Cartella dei file:</translation>
    </message>
    <message>
        <source>Refer</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>The specified extension is example of .hgl :  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</source>
        <translation>Esempio con l’estensione .hgl:  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Extension after change (&quot;.&quot; is not required):</source>
        <translation>Estensione nuova (senza «.»):</translation>
    </message>
    <message>
        <source>File name which saves processing result file list (don&apos;t save, unless it has typed):</source>
        <translation>File dell’elenco dei risultati (vuoto: non si salva):</translation>
    </message>
    <message>
        <source>Processing result file list (* mark is eroor file)</source>
        <translation>Elenco dei risultati (* indica un errore)</translation>
    </message>
    <message>
        <source>Extension before change (&quot;.&quot; is not required, &quot;*&quot; is all extensions):</source>
        <translation>Estensione attuale (senza «.», «*» per tutte):</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Refer: folder in which file exists</source>
        <translation>Scegli: cartella dei file</translation>
    </message>
    <message>
        <source>Refer: file which saves processing result file list</source>
        <translation>Scegli: file dell’elenco dei risultati</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Next failed line</source>
        <translation>Riga fallita successiva</translation>
    </message>
    <message>
        <source>Previous failed line</source>
        <translation>Riga fallita precedente</translation>
    </message>
    <message>
        <source>Why the current line failed</source>
        <translation>Perché la riga corrente non è riuscita</translation>
    </message>
    <message>
        <source>Stop the run after the entry being renamed now? What was renamed stays renamed and can be undone.</source>
        <translation>Fermare l’esecuzione dopo la voce che si sta rinominando? Ciò che è stato rinominato resta rinominato e si può annullare.</translation>
    </message>
    <message>
        <source>The lines of this run are in %1.</source>
        <translation>Le righe di questa esecuzione sono in %1.</translation>
    </message>
</context>
</TS>
