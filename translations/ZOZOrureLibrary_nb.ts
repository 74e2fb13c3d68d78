<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="de">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Nur %1 von %2 Bytes wurden geschrieben.</source>
        <translation>Bare %1 av %2 byte ble skrevet.</translation>
    </message>
</context>
<context>
    <name>ButtonWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Als Projektverzeichnis wurde %1 voreingestellt.</source>
        <translation>Prosjektmappen er forhåndsinnstilt til %1.</translation>
    </message>
    <message>
        <source>Sie enthält Werte in einer Form, die das Programm nicht schreibt.</source>
        <translation>Den inneholder verdier i en form som programmet ikke skriver.</translation>
    </message>
    <message>
        <source>Die Einstellungen in %1 konnten nicht gelesen werden; es gelten die Voreinstellungen.
%2</source>
        <translation>Innstillingene i %1 kunne ikke leses; standardinnstillingene gjelder.
%2</translation>
    </message>
</context>
<context>
    <name>FileDirNameDialog</name>
    <message>
        <source>Übernehmen</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Ordnername</source>
        <translation>Mappenavn</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist als Name nicht erlaubt!
Bitte anderen Namen wählen!</source>
        <translation>«%1» er ikke tillatt som navn!
Velg et annet navn!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; existiert bereits!
Bitte anderen Namen wählen!</source>
        <translation>«%1» finnes allerede!
Velg et annet navn!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist als Name nicht erlaubt!
%2</source>
        <translation>&quot;%1&quot; er ikke tillatt som navn!
%2</translation>
    </message>
</context>
<context>
    <name>FileHelper</name>
    <message>
        <source>Die Verknüpfung %1 kann nicht gelesen werden.</source>
        <translation>Snarveien %1 kan ikke leses.</translation>
    </message>
    <message>
        <source>Eine Datei oder ein Ordner dieses Namens ist im Weg.</source>
        <translation>En fil eller mappe med dette navnet er i veien.</translation>
    </message>
    <message>
        <source>Die Verknüpfung kann nicht angelegt werden: %1</source>
        <translation>Snarveien kan ikke opprettes: %1</translation>
    </message>
    <message>
        <source>Der Ordner kann nicht gelesen werden: %1</source>
        <translation>Mappen kan ikke leses: %1</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelöscht werden: %1</source>
        <translation>Filen kan ikke slettes: %1</translation>
    </message>
    <message>
        <source>Der Ordner kann nicht gelöscht werden: %1</source>
        <translation>Mappen kan ikke slettes: %1</translation>
    </message>
    <message>
        <source>Weder Datei noch Ordner.</source>
        <translation>Verken fil eller mappe.</translation>
    </message>
    <message>
        <source>Das ist kein Ordner.</source>
        <translation>Dette er ikke en mappe.</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>Mappen finnes ikke.</translation>
    </message>
    <message>
        <source>Das Ziel liegt im Ordner %1, der kopiert werden soll.</source>
        <translation>Målet ligger i mappen %1 som skal kopieres.</translation>
    </message>
    <message>
        <source>Der Ordner kann nicht angelegt werden.</source>
        <translation>Mappen kan ikke opprettes.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden: %1</source>
        <translation>Filen kan ikke leses: %1</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geschrieben werden: %1</source>
        <translation>Filen kan ikke skrives: %1</translation>
    </message>
    <message>
        <source>Lesefehler: %1</source>
        <translation>Lesefeil: %1</translation>
    </message>
    <message>
        <source>Schreibfehler: %1</source>
        <translation>Skrivefeil: %1</translation>
    </message>
    <message>
        <source>Die Datei kann nicht ersetzt werden: %1</source>
        <translation>Filen kan ikke erstattes: %1</translation>
    </message>
    <message>
        <source>Kein Ordner angegeben.</source>
        <translation>Ingen mappe angitt.</translation>
    </message>
    <message>
        <source>%1 oder %2 liegt nicht im Ordner %3.</source>
        <translation>%1 eller %2 ligger ikke i mappen %3.</translation>
    </message>
    <message>
        <source>%1 existiert bereits.</source>
        <translation>%1 finnes allerede.</translation>
    </message>
    <message>
        <source>%1 kann nicht in %2 umbenannt werden.</source>
        <translation>%1 kan ikke gis nytt navn til %2.</translation>
    </message>
    <message>
        <source>Das Ziel liegt nicht im Ordner %1.</source>
        <translation>Målet ligger ikke i mappen %1.</translation>
    </message>
    <message>
        <source>Der Ordner liegt nicht im Ordner %1 und wird nicht gelöscht.</source>
        <translation>Mappen ligger ikke i mappen %1 og slettes ikke.</translation>
    </message>
    <message>
        <source>Das Kopieren wurde abgebrochen.</source>
        <translation>Kopieringen ble avbrutt.</translation>
    </message>
    <message>
        <source>Die Sicherungskopie %1 konnte nicht angelegt werden; die Datei wird ohne sie gespeichert.
%2</source>
        <translation>Sikkerhetskopien %1 kunne ikke opprettes; filen lagres uten den.
%2</translation>
    </message>
    <message>
        <source>Hier steht eine Verknüpfung; durch sie wird nicht geschrieben.</source>
        <translation>Her står en snarvei; det skrives ikke gjennom den.</translation>
    </message>
    <message>
        <source>Die Datei ist mit %1 Bytes zu groß für das Dateisystem des Ziels (höchstens %2 Bytes).</source>
        <translation>Med %1 byte er filen for stor for målets filsystem (høyst %2 byte).</translation>
    </message>
    <message>
        <source>Der Name ist zu lang für das Dateisystem des Ziels (%1 Zeichen, höchstens %2).</source>
        <translation>Navnet er for langt for målets filsystem (%1 tegn, høyst %2).</translation>
    </message>
    <message>
        <source>Der Name enthält das Zeichen %1, das das Dateisystem des Ziels nicht erlaubt.</source>
        <translation>Navnet inneholder tegnet %1, som målets filsystem ikke tillater.</translation>
    </message>
    <message>
        <source>Der Name endet mit einem Punkt oder Leerzeichen, die das Dateisystem des Ziels weglässt.</source>
        <translation>Navnet slutter med et punktum eller mellomrom, som målets filsystem utelater.</translation>
    </message>
    <message>
        <source>Das Dateisystem des Ziels kann den Namen nicht von %1 unterscheiden.</source>
        <translation>Målets filsystem kan ikke skille navnet fra %1.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang: %1 Bytes, höchstens %2 sind möglich.</source>
        <translation>Navnet er for langt: %1 byte, høyst %2 er mulig.</translation>
    </message>
    <message>
        <source>Der Name enthält das Steuerzeichen %1.</source>
        <translation>Navnet inneholder kontrolltegnet %1.</translation>
    </message>
    <message>
        <source>Das Dateisystem des Ziels kann keine Verknüpfungen aufnehmen.</source>
        <translation>Målets filsystem kan ikke inneholde snarveier.</translation>
    </message>
</context>
<context>
    <name>FileSave</name>
    <message>
        <source>Ein Ordner auf dem Weg ist eine Verknüpfung oder führt aus dem Ordner %1 hinaus; durch ihn wird nicht geschrieben.</source>
        <translation>En mappe på veien er en snarvei eller fører ut av mappen %1; det skrives ikke gjennom den.</translation>
    </message>
</context>
<context>
    <name>Firm</name>
    <message>
        <source>Das Bild hat %1 × %2 Bildpunkte, mehr als die Firmendaten aufnehmen können; es wurde auf %3 × %4 Bildpunkte verkleinert.</source>
        <translation>Bildet har %1 × %2 piksler, flere enn firmadataene kan romme; det er forminsket til %3 × %4 piksler.</translation>
    </message>
    <message>
        <source>Das Logo der Firma &quot;%1&quot; kann nicht gelesen werden und wird nicht gedruckt.</source>
        <translation>Logoen til firmaet &quot;%1&quot; kan ikke leses og skrives ikke ut.</translation>
    </message>
    <message>
        <source>Der gestaltete Briefkopf der Firma &quot;%1&quot; kann nicht gelesen werden; Berichte erhalten den Standard-Briefkopf.</source>
        <translation>Det tilpassede brevhodet til firmaet &quot;%1&quot; kan ikke leses; rapporter får standard brevhode.</translation>
    </message>
</context>
<context>
    <name>FirmStore</name>
    <message>
        <source>Die Firmendaten &quot;%1&quot; konnten nicht gelesen werden.</source>
        <translation>Firmadataene «%1» kunne ikke leses.</translation>
    </message>
    <message>
        <source>Die Firmendaten &quot;%1&quot; wurden nicht gelesen und werden nicht überschrieben.</source>
        <translation>Firmadataene &quot;%1&quot; ble ikke lest og overskrives ikke.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>über ZOZOrure</source>
        <translation>Om ZOZOrure</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Qt %1 (LGPL), BE: %2&lt;br/&gt;libvlc %3 (LGPL)&lt;br/&gt;</source>
        <translation>Qt %1 (LGPL), kompilert med: %2&lt;br/&gt;libvlc %3 (LGPL)&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versjon: </translation>
    </message>
    <message>
        <source>ZOZOrure nutzt:</source>
        <translation>ZOZOrure bruker:</translation>
    </message>
    <message>
        <source>Haftungsausschluss: Für Datenverluste sowie für Schäden, die durch unsachgemäße Verwendung dieser Software entstehen, wird keine Haftung übernommen.</source>
        <translation>Ansvarsfraskrivelse: Det tas ikke noe ansvar for tap av data eller for skader som skyldes feil bruk av denne programvaren.</translation>
    </message>
    <message>
        <source>Disclaimer: No liability is accepted for loss of data or for damage caused by improper use of this software.</source>
        <translation>Disclaimer: No liability is accepted for loss of data or for damage caused by improper use of this software.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Die Datei wurde nicht vollständig geschrieben.</source>
        <translation>Filen ble ikke skrevet fullstendig.</translation>
    </message>
</context>
<context>
    <name>InputDoubleDialog</name>
    <message>
        <source>Übernehmen</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Wert eingeben</source>
        <translation>Angi verdi</translation>
    </message>
</context>
<context>
    <name>InputListDialog</name>
    <message>
        <source>Übernehmen</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Valg</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Merknad</translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <source>* alle Maße sind ca.-Angaben</source>
        <translation>* alle mål er omtrentlige</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation>Totalt:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Fremdrift</translation>
    </message>
</context>
<context>
    <name>ReadGuard</name>
    <message>
        <source>Die Datei ist %1 MB groß; Dateien dieser Art werden nur bis %2 MB gelesen.</source>
        <translation>Filen er %1 MB stor; filer av denne typen leses bare opp til %2 MB.</translation>
    </message>
    <message>
        <source>Die Datei deklariert eigene Entitäten; solche Dateien werden nicht gelesen.</source>
        <translation>Filen deklarerer egne entiteter; slike filer leses ikke.</translation>
    </message>
    <message>
        <source>Die Elemente sind tiefer als %1 Ebenen verschachtelt.</source>
        <translation>Elementene er nøstet dypere enn %1 nivåer.</translation>
    </message>
    <message>
        <source>Es ist keine gewöhnliche Datei (sondern etwa ein Ordner, ein Gerät oder eine Pipe); sie wird nicht gelesen.</source>
        <translation>Det er ikke en vanlig fil (men for eksempel en mappe, en enhet eller et rør); den leses ikke.</translation>
    </message>
</context>
<context>
    <name>Reporter</name>
    <message>
        <source>Die Datei %1 wurde seit dem Öffnen von einem anderen Programm geändert und wurde nicht überschrieben.</source>
        <translation>Filen %1 er endret av et annet program siden den ble åpnet, og ble ikke overskrevet.</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde nicht überschrieben: gespeichert ginge verloren, was sie außerdem enthält:
%2</source>
        <translation>Filen %1 ble ikke overskrevet: ved lagring ville det gå tapt som den ellers inneholder:
%2</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Feil</translation>
    </message>
</context>
<context>
    <name>TypedRangeGuard</name>
    <message>
        <source>%1 passt nicht in dieses Feld: möglich sind %2 bis %3. Die Eingabe wurde verworfen.</source>
        <translation>%1 passer ikke i dette feltet: mulige verdier er %2 til %3. Inntastingen ble forkastet.</translation>
    </message>
</context>
</TS>
