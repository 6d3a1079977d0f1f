<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>FileContextMenu</name>
    <message>
        <source>Pasting files...</source>
        <translation>Collage des fichiers…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MenuMessages</name>
    <message>
        <source> InvokeCommand failed! </source>
        <translation> La commande a échoué&#xa0;! </translation>
    </message>
    <message>
        <source> TContextMenuEx component version 2.05</source>
        <translation> Composant TContextMenuEx version 2.05</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 octets)</translation>
    </message>
    <message>
        <source>, owner %1, group %2</source>
        <translation>, propriétaire %1, groupe %2</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Lien vers %1</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Propriétés de %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modifié le&#xa0;:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Droits d’accès&#xa0;:</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ShellMenu</name>
    <message>
        <source>Open(&amp;O)</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Send(&amp;N)</source>
        <translation>&amp;Envoyer vers</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Paste in(&amp;P)</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Create link(&amp;S)</source>
        <translation>Créer un l&amp;ien</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Rename(&amp;M)</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Properties(&amp;R)</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>Refresh(&amp;E)	F5</source>
        <translation>Ac&amp;tualiser	F5</translation>
    </message>
</context>
<context>
    <name>ShellMessages</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the link points to an address of type &quot;%2&quot;; only local files and web pages (http, https) are opened</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: le lien pointe vers une adresse de type «&#xa0;%2&#xa0;»&#xa0;; seuls les fichiers locaux et les pages web (http, https) sont ouverts</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no application opens it</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: aucune application ne l’ouvre</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard holds no files</source>
        <translation>Impossible de coller dans «&#xa0;%1&#xa0;»&#xa0;: le presse-papiers ne contient aucun fichier</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>Mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Move these %n items to the trash?</source>
        <translation>
            <numerusform>Mettre %n élément à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre ces %n éléments à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Créer un lien</translation>
    </message>
    <message>
        <source>Cannot create a link to &quot;%1&quot;: %2</source>
        <translation>Impossible de créer un lien vers «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: the new name is too long</source>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;»&#xa0;: le nouveau nom est trop long</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>Cannot drag &quot;%1&quot;: %2.</source>
        <translation>Impossible de glisser «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot read the properties of &quot;%1&quot;: %2</source>
        <translation>Impossible de lire les propriétés de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;: %2.</source>
        <translation>Impossible d’ouvrir le dossier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: this item cannot be renamed.</source>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;»&#xa0;: cet élément ne peut pas être renommé.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: its name cannot be written: %3.</source>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;»&#xa0;: son nom ne peut pas être écrit&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation>Impossible de copier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it is a special file</source>
        <translation>Impossible de copier «&#xa0;%1&#xa0;»&#xa0;: c’est un fichier spécial</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: it was replaced while it was being copied</source>
        <translation>Impossible de copier «&#xa0;%1&#xa0;»&#xa0;: il a été remplacé pendant la copie</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Impossible de créer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: it was replaced while it was being made</source>
        <translation>Impossible de créer «&#xa0;%1&#xa0;»&#xa0;: il a été remplacé pendant sa création</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot;: %2</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot; from the moved source: it was added or changed during the move and was not copied, so it is left in place</source>
        <translation>Impossible de retirer «&#xa0;%1&#xa0;» de la source déplacée&#xa0;: il a été ajouté ou modifié pendant le déplacement et n’a pas été copié, il reste donc en place</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: it is not a folder</source>
        <translation>Impossible de coller dans «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: not an absolute path of an entry</source>
        <translation>Impossible de coller «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas le chemin absolu d’une entrée</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot; into &quot;%2&quot;: the destination is inside the folder itself</source>
        <translation>Impossible de coller «&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;»&#xa0;: la destination se trouve dans le dossier lui-même</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: its folders are nested more than %2 levels deep, more than can be open at once</source>
        <translation>Impossible de coller «&#xa0;%1&#xa0;»&#xa0;: ses dossiers sont imbriqués sur plus de %2 niveaux, plus qu’il n’en peut être ouvert à la fois</translation>
    </message>
    <message>
        <source>Cannot paste &quot;%1&quot;: no free name in &quot;%2&quot;</source>
        <translation>Impossible de coller «&#xa0;%1&#xa0;»&#xa0;: aucun nom libre dans «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source> (%1 more entries left so)</source>
        <translation> (%1 autres entrées laissées de même)</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is a symbolic link</source>
        <translation>le dossier de la corbeille «&#xa0;%1&#xa0;» est un lien symbolique</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; is not a folder</source>
        <translation>le dossier de la corbeille «&#xa0;%1&#xa0;» n’est pas un dossier</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; belongs to another user</source>
        <translation>le dossier de la corbeille «&#xa0;%1&#xa0;» appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the trash folder &quot;%1&quot; can be written by other users</source>
        <translation>le dossier de la corbeille «&#xa0;%1&#xa0;» est modifiable par d’autres utilisateurs</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2</source>
        <translation>Impossible de mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash: %2, so other users could read or replace what is put there</source>
        <translation>Impossible de mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;: %2, d’autres utilisateurs pourraient donc lire ou remplacer ce qui y est déposé</translation>
    </message>
    <message>
        <source>an item of that name already exists</source>
        <translation>un élément de ce nom existe déjà</translation>
    </message>
    <message>
        <source>the name is not valid (empty, &quot;.&quot;, &quot;..&quot;, or holding &quot;/&quot;)</source>
        <translation>le nom n’est pas valide (vide, «&#xa0;.&#xa0;», «&#xa0;..&#xa0;» ou contenant «&#xa0;/&#xa0;»)</translation>
    </message>
    <message>
        <source>Cannot paste into &quot;%1&quot;: the clipboard&apos;s list of files is larger than %2 MiB</source>
        <translation>Impossible de coller dans « %1 » : la liste de fichiers du presse-papiers dépasse %2 Mio</translation>
    </message>
</context>
<context>
    <name>ShellNames</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>Dossier système</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Racine</translation>
    </message>
</context>
<context>
    <name>TFolderOpenForm</name>
    <message>
        <source>フォルダーの選択</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>アドレス：</source>
        <translation>Lieu&#xa0;:</translation>
    </message>
    <message>
        <source>選択フォルダ名：</source>
        <translation>Dossier choisi&#xa0;:</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source> フォルダ</source>
        <translation> Dossiers</translation>
    </message>
</context>
<context>
    <name>extora::MessageTexts</name>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Normal end</source>
        <translation>Terminé normalement</translation>
    </message>
    <message>
        <source>Preview: %1, %2</source>
        <translation>Aperçu&#xa0;: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would fail</source>
        <translation>
            <numerusform>%n échouerait</numerusform>
            <numerusform>%n échoueraient</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo the last run in %1? %2</source>
        <translation>Annuler la dernière exécution dans %1&#xa0;? %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries get their old names back.</source>
        <translation>
            <numerusform>%n entrée retrouve son ancien nom.</numerusform>
            <numerusform>%n entrées retrouvent leur ancien nom.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error generation</source>
        <translation>
            <numerusform>%n erreur survenue</numerusform>
            <numerusform>%n erreurs survenues</numerusform>
        </translation>
    </message>
    <message>
        <source>the result list is written to it</source>
        <translation>la liste des résultats y est écrite</translation>
    </message>
    <message numerus="yes">
        <source>Nothing to undo: the %n entries of the run have their old names already</source>
        <translation>
            <numerusform>Rien à annuler&#xa0;: %n entrée de l’exécution a déjà son ancien nom</numerusform>
            <numerusform>Rien à annuler&#xa0;: les %n entrées de l’exécution ont déjà leur ancien nom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal could not cover %n entries of the run: they were not put back</source>
        <translation>
            <numerusform>Le journal ne couvre pas %n entrée de l’exécution&#xa0;: elle n’a pas été rétablie</numerusform>
            <numerusform>Le journal ne couvre pas %n entrées de l’exécution&#xa0;: elles n’ont pas été rétablies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The journal ends after %n entries, before the run&apos;s end: entries the run renamed after those were not put back</source>
        <translation>
            <numerusform>Le journal s’arrête après %n entrée, avant la fin de l’exécution&#xa0;: les entrées renommées ensuite n’ont pas été rétablies</numerusform>
            <numerusform>Le journal s’arrête après %n entrées, avant la fin de l’exécution&#xa0;: les entrées renommées ensuite n’ont pas été rétablies</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal %1 could not be marked undone (%2)</source>
        <translation>Le journal %1 n’a pas pu être marqué comme annulé (%2)</translation>
    </message>
    <message>
        <source>The run would rename %1, which holds the journals of the undo (%2): nothing was renamed</source>
        <translation>L’exécution renommerait %1, qui contient les journaux d’annulation (%2)&#xa0;: rien n’a été renommé</translation>
    </message>
    <message>
        <source>%1Folder does not exist!</source>
        <translation>%1Le dossier n’existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read!</source>
        <translation>%1Le dossier ne peut pas être lu&#xa0;!</translation>
    </message>
    <message>
        <source>%1Folder cannot be read! (%2)</source>
        <translation>%1Le dossier ne peut pas être lu&#xa0;! (%2)</translation>
    </message>
    <message>
        <source>%1File cannot be made!</source>
        <translation>%1Le fichier ne peut pas être créé&#xa0;!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file!</source>
        <translation>%1Impossible d’ouvrir le fichier de paramètres&#xa0;!</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (group or others can write it)</source>
        <translation>%1Impossible d’ouvrir le fichier de paramètres&#xa0;! (le groupe ou d’autres peuvent l’écrire)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is another account&apos;s)</source>
        <translation>%1Impossible d’ouvrir le fichier de paramètres&#xa0;! (il appartient à un autre compte)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it has more than one name)</source>
        <translation>%1Impossible d’ouvrir le fichier de paramètres&#xa0;! (il a plus d’un nom)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (it is not a regular file)</source>
        <translation>%1Impossible d’ouvrir le fichier de paramètres&#xa0;! (ce n’est pas un fichier ordinaire)</translation>
    </message>
    <message>
        <source>%1Do not open parameter file! (%2)</source>
        <translation>%1Impossible d’ouvrir le fichier de paramètres&#xa0;! (%2)</translation>
    </message>
    <message>
        <source>%1 holds the journals of the undo: nothing was renamed</source>
        <translation>%1 contient les journaux d’annulation&#xa0;: rien n’a été renommé</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 existe déjà</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1 n’est pas un nom de fichier valide</translation>
    </message>
    <message>
        <source>%1 is no longer the entry the run renamed</source>
        <translation>%1 n’est plus l’entrée que l’exécution a renommée</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2): nothing was undone</source>
        <translation>Le journal %1 ne peut pas être lu (%2)&#xa0;: rien n’a été annulé</translation>
    </message>
    <message>
        <source>Run %1 is still going</source>
        <translation>L’exécution %1 est toujours en cours</translation>
    </message>
    <message>
        <source>not renamed: the journal cannot be written (%1)</source>
        <translation>non renommé&#xa0;: le journal ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <source>The link %1 on the way to %2 was not followed: it is another account&apos;s or lies in a folder others can change. Nothing was renamed</source>
        <translation>Le lien %1 sur le chemin de %2 n&apos;a pas été suivi : il appartient à un autre compte ou se trouve dans un dossier que d&apos;autres peuvent modifier. Rien n&apos;a été renommé</translation>
    </message>
    <message>
        <source>%1 is no longer the folder the preview listed: nothing was renamed. Preview it again before Execute</source>
        <translation>%1 n&apos;est plus le dossier listé par l&apos;aperçu : rien n&apos;a été renommé. Refaites un aperçu avant d&apos;exécuter</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n entries; what was renamed can be undone</source>
        <translation>
            <numerusform>Arrêté après %1 sur %n entrée ; ce qui a été renommé peut être annulé</numerusform>
            <numerusform>Arrêté après %1 sur %n entrées ; ce qui a été renommé peut être annulé</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>extora::TForm1</name>
    <message>
        <source>Extora is program which moves extension of all file in folder to file name end, and applies the specified extension.</source>
        <translation>Extora déplace l’extension de chaque fichier d’un dossier à la fin de son nom et applique l’extension indiquée.</translation>
    </message>
    <message>
        <source>Folder in which file exists:</source>
        <translation>Dossier des fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Refer</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>The specified extension is example of .hgl :  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</source>
        <translation>Exemple avec l’extension .hgl&#xa0;:  abc.001 --&gt; abc001.hgl,   def.002 --&gt; def002.hgl</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Extension after change (&quot;.&quot; is not required):</source>
        <translation>Extension après (sans «&#xa0;.&#xa0;»)&#xa0;:</translation>
    </message>
    <message>
        <source>File name which saves processing result file list (don&apos;t save, unless it has typed):</source>
        <translation>Fichier de la liste des résultats (vide&#xa0;: aucune liste)&#xa0;:</translation>
    </message>
    <message>
        <source>Processing result file list (* mark is eroor file)</source>
        <translation>Liste des résultats (* marque une erreur)</translation>
    </message>
    <message>
        <source>Extension before change (&quot;.&quot; is not required, &quot;*&quot; is all extensions):</source>
        <translation>Extension avant (sans «&#xa0;.&#xa0;», «&#xa0;*&#xa0;» pour toutes)&#xa0;:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Refer: folder in which file exists</source>
        <translation>Choisir&#xa0;: dossier des fichiers</translation>
    </message>
    <message>
        <source>Refer: file which saves processing result file list</source>
        <translation>Choisir&#xa0;: fichier de la liste des résultats</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Next failed line</source>
        <translation>Ligne en échec suivante</translation>
    </message>
    <message>
        <source>Previous failed line</source>
        <translation>Ligne en échec précédente</translation>
    </message>
    <message>
        <source>Why the current line failed</source>
        <translation>Pourquoi la ligne actuelle a échoué</translation>
    </message>
    <message>
        <source>Stop the run after the entry being renamed now? What was renamed stays renamed and can be undone.</source>
        <translation>Arrêter l’exécution après l’entrée en cours de renommage ? Ce qui a été renommé le reste et peut être annulé.</translation>
    </message>
    <message>
        <source>The lines of this run are in %1.</source>
        <translation>Les lignes de cette exécution sont dans %1.</translation>
    </message>
</context>
</TS>
