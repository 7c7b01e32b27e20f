<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>1st input</source>
        <translation>1. vstup</translation>
    </message>
    <message>
        <source>1. Num.</source>
        <translation>1. čís.</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 1st input</source>
        <translation>Telefónne číslo, na ktoré sa pošle SMS pri zmene stavu 1. vstupu</translation>
    </message>
    <message>
        <source>2. Num.</source>
        <translation>2. čís.</translation>
    </message>
    <message>
        <source>3. Num.</source>
        <translation>3. čís.</translation>
    </message>
    <message>
        <source>4. Num.</source>
        <translation>4. čís.</translation>
    </message>
    <message>
        <source>5. Num.</source>
        <translation>5. čís.</translation>
    </message>
    <message>
        <source>6. Num.</source>
        <translation>6. čís.</translation>
    </message>
    <message>
        <source>7. Num.</source>
        <translation>7. čís.</translation>
    </message>
    <message>
        <source>8. Num.</source>
        <translation>8. čís.</translation>
    </message>
    <message>
        <source>2nd input</source>
        <translation>2. vstup</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 2nd input</source>
        <translation>Telefónne číslo, na ktoré sa pošle SMS pri zmene stavu 2. vstupu</translation>
    </message>
    <message>
        <source>3rd input</source>
        <translation>3. vstup</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 3rd input</source>
        <translation>Telefónne číslo, na ktoré sa pošle SMS pri zmene stavu 3. vstupu</translation>
    </message>
    <message>
        <source>4th input</source>
        <translation>4. vstup</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 4th input</source>
        <translation>Telefónne číslo, na ktoré sa pošle SMS pri zmene stavu 4. vstupu</translation>
    </message>
    <message>
        <source>activated</source>
        <translation>aktivácia</translation>
    </message>
    <message>
        <source>Text message sended when 1st input will be activated</source>
        <translation>Text SMS odoslaný pri aktivácii 1. vstupu</translation>
    </message>
    <message>
        <source>Text message sended when 2nd input will be activated</source>
        <translation>Text SMS odoslaný pri aktivácii 2. vstupu</translation>
    </message>
    <message>
        <source>Text message sended when 3rd input will be activated</source>
        <translation>Text SMS odoslaný pri aktivácii 3. vstupu</translation>
    </message>
    <message>
        <source>Text message sended when 4th input will be activated</source>
        <translation>Text SMS odoslaný pri aktivácii 4. vstupu</translation>
    </message>
    <message>
        <source>deactivated</source>
        <translation>deaktivácia</translation>
    </message>
    <message>
        <source>Text message sended when 1st input will be deactivated</source>
        <translation>Text SMS odoslaný pri deaktivácii 1. vstupu</translation>
    </message>
    <message>
        <source>Text message sended when 2nd input will be deactivated</source>
        <translation>Text SMS odoslaný pri deaktivácii 2. vstupu</translation>
    </message>
    <message>
        <source>Text message sended when 3rd input will be deactivated</source>
        <translation>Text SMS odoslaný pri deaktivácii 3. vstupu</translation>
    </message>
    <message>
        <source>Text message sended when 4th input will be deactivated</source>
        <translation>Text SMS odoslaný pri deaktivácii 4. vstupu</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ZAP</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relé</translation>
    </message>
    <message>
        <source>Text messages which will switch on output relay</source>
        <translation>Text SMS, ktorý zopne výstupné relé</translation>
    </message>
    <message>
        <source>EGS</source>
        <translation>EGS</translation>
    </message>
    <message>
        <source>Text messages which will armed dialer in EGS mode</source>
        <translation>Text SMS, ktorý zastráži komunikátor v režime EGS</translation>
    </message>
    <message>
        <source>3. Relay</source>
        <translation>3. relé</translation>
    </message>
    <message>
        <source>4. Relay</source>
        <translation>4. relé</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>VYP</translation>
    </message>
    <message>
        <source>Text messages which will switch off output relay</source>
        <translation>Text SMS, ktorý rozopne výstupné relé</translation>
    </message>
    <message>
        <source>Text messages which will disarmed dialer in EGS mode</source>
        <translation>Text SMS, ktorý odstráži komunikátor v režime EGS</translation>
    </message>
    <message>
        <source>3. Relais</source>
        <translation>3. relé</translation>
    </message>
    <message>
        <source>4. Relais</source>
        <translation>4. relé</translation>
    </message>
    <message>
        <source>1. Number</source>
        <translation>1. číslo</translation>
    </message>
    <message>
        <source>Phone number to which will be sent SMS with the status of GSM dialer</source>
        <translation>Telefónne čísla, na ktoré sa pošle SMS so stavom GSM komunikátora</translation>
    </message>
    <message>
        <source>2. Number</source>
        <translation>2. číslo</translation>
    </message>
    <message>
        <source>3. Number</source>
        <translation>3. číslo</translation>
    </message>
    <message>
        <source>4. Number</source>
        <translation>4. číslo</translation>
    </message>
    <message>
        <source>5. Number</source>
        <translation>5. číslo</translation>
    </message>
    <message>
        <source>6. Number</source>
        <translation>6. číslo</translation>
    </message>
    <message>
        <source>7. Number</source>
        <translation>7. číslo</translation>
    </message>
    <message>
        <source>8. Number</source>
        <translation>8. číslo</translation>
    </message>
    <message>
        <source>Phone numbers used for remote tapping / hearing</source>
        <translation>Telefónne čísla na vzdialený odposluch</translation>
    </message>
    <message>
        <source>Phone numbers which will control the output relay</source>
        <translation>Telefónne čísla, ktoré ovládajú výstupné relé</translation>
    </message>
    <message>
        <source>Phone numbers which will control the GSM dialer in EGS mode</source>
        <translation>Telefónne čísla, ktoré ovládajú GSM komunikátor v režime EGS</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 1st input will be activated</source>
        <translation>Telefónne čísla, ktorým sa pri aktivácii 1. vstupu prehrá hlasová správa</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 2nd input will be activated</source>
        <translation>Telefónne čísla, ktorým sa pri aktivácii 2. vstupu prehrá hlasová správa</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 3rd input will be activated</source>
        <translation>Telefónne čísla, ktorým sa pri aktivácii 3. vstupu prehrá hlasová správa</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 4th input will be activated</source>
        <translation>Telefónne čísla, ktorým sa pri aktivácii 4. vstupu prehrá hlasová správa</translation>
    </message>
    <message>
        <source>Send every</source>
        <translation>Posielať každých</translation>
    </message>
    <message>
        <source>(days)</source>
        <translation>(dní)</translation>
    </message>
    <message>
        <source>Interval of automatic sending messages about GSM dialer status in days</source>
        <translation>Interval automatického posielania správ o stave GSM komunikátora v dňoch</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>(hour)</source>
        <translation>(hod.)</translation>
    </message>
    <message>
        <source>Time of automatic message sending about the GSM dialer status</source>
        <translation>Čas automatického odoslania správy o stave GSM komunikátora</translation>
    </message>
    <message>
        <source>Warnung auf</source>
        <translation>Varovanie pri</translation>
    </message>
    <message>
        <source>den Kredit unter</source>
        <translation>kredite pod</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Output set time (sec.)</source>
        <translation>Doba zopnutia výstupu (s)</translation>
    </message>
    <message>
        <source>Output relay set time in seconds, max. 255 (0=bistable mode)</source>
        <translation>Doba zopnutia výstupného relé v sekundách, max. 255 (0 = bistabilný režim)</translation>
    </message>
    <message>
        <source>1st phone number of central security control console</source>
        <translation>1. telefónne číslo pultu centralizovanej ochrany</translation>
    </message>
    <message>
        <source>2nd phone number of central security control console</source>
        <translation>2. telefónne číslo pultu centralizovanej ochrany</translation>
    </message>
    <message>
        <source>Objekt Code:</source>
        <translation>Kód objektu:</translation>
    </message>
    <message>
        <source>Object code sended to central security control console</source>
        <translation>Kód objektu odosielaný na pult centralizovanej ochrany</translation>
    </message>
    <message>
        <source>Event code - input activation  </source>
        <translation>Kód udalosti – aktivácia vstupu  </translation>
    </message>
    <message>
        <source>Event code - input deactivation</source>
        <translation>Kód udalosti – deaktivácia vstupu</translation>
    </message>
    <message>
        <source> Service codes                           </source>
        <translation> Servisné kódy                           </translation>
    </message>
    <message>
        <source>Power failure</source>
        <translation>Výpadok napájania</translation>
    </message>
    <message>
        <source>Code sended to central security control console during main power failure</source>
        <translation>Kód odosielaný na pult centralizovanej ochrany pri výpadku sieťového napájania</translation>
    </message>
    <message>
        <source>Restoring power</source>
        <translation>Obnova napájania</translation>
    </message>
    <message>
        <source>Code sended to central security control console during restoration of main power</source>
        <translation>Kód odosielaný na pult centralizovanej ochrany pri obnovení sieťového napájania</translation>
    </message>
    <message>
        <source>Automat. Test</source>
        <translation>Automat. test</translation>
    </message>
    <message>
        <source>Code sended to central security control console during automatic test of connection</source>
        <translation>Kód odosielaný na pult centralizovanej ochrany pri automatickom teste spojenia</translation>
    </message>
    <message>
        <source>Armed</source>
        <translation>Zastrážené</translation>
    </message>
    <message>
        <source>Code sended to central security control console by setting up to the guarding mode(only in EGS mode)</source>
        <translation>Kód odosielaný na pult centralizovanej ochrany pri zastrážení (len v režime EGS)</translation>
    </message>
    <message>
        <source>Disarmed</source>
        <translation>Odstrážené</translation>
    </message>
    <message>
        <source>Code sended to central security control console by switching off to the guarding mode (only in EGS mode)</source>
        <translation>Kód odosielaný na pult centralizovanej ochrany pri odstrážení (len v režime EGS)</translation>
    </message>
    <message>
        <source>Input type                                </source>
        <translation>Typ vstupu                                </translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Normálne otvorený</translation>
    </message>
    <message>
        <source>Optional input type normal open/normal close</source>
        <translation>Voliteľný typ vstupu: normálne otvorený/normálne zatvorený</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Normálne zatvorený</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Read data from dialer</source>
        <translation>Načítanie údajov z komunikátora</translation>
    </message>
    <message>
        <source>Send data to dialer</source>
        <translation>Odoslanie údajov do komunikátora</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Test spojenia</translation>
    </message>
    <message>
        <source>Pass %1 of at most %2: 1 field not yet confirmed</source>
        <translation>Prechod %1 z najviac %2: 1 pole ešte nie je potvrdené</translation>
    </message>
    <message numerus="yes">
        <source>Pass %1 of at most %2: %n fields not yet confirmed</source>
        <translation>
            <numerusform>Prechod %1 z najviac %2: %n pole ešte nie je potvrdené</numerusform>
            <numerusform>Prechod %1 z najviac %2: %n polia ešte nie sú potvrdené</numerusform>
            <numerusform>Prechod %1 z najviac %2: %n polí ešte nie je potvrdených</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FailedRead</name>
    <message>
        <source>&amp;Open as far as confirmed</source>
        <translation>&amp;Otvoriť v potvrdenom rozsahu</translation>
    </message>
    <message>
        <source>Read again with &amp;more passes</source>
        <translation>Načítať znova s &amp;viac prechodmi</translation>
    </message>
    <message>
        <source>1 field of this form was not confirmed by the read: it still holds the form&apos;s earlier value, which the dialer may not hold.</source>
        <translation>1 pole tohto formulára čítanie nepotvrdilo: stále obsahuje predchádzajúcu hodnotu formulára, ktorú komunikátor nemusí mať.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of this form were not confirmed by the read: they still hold the form&apos;s earlier values, which the dialer may not hold.</source>
        <translation>
            <numerusform>%n pole tohto formulára čítanie nepotvrdilo: stále obsahuje predchádzajúcu hodnotu formulára, ktorú komunikátor nemusí mať.</numerusform>
            <numerusform>%n polia tohto formulára čítanie nepotvrdilo: stále obsahujú predchádzajúce hodnoty formulára, ktoré komunikátor nemusí mať.</numerusform>
            <numerusform>%n polí tohto formulára čítanie nepotvrdilo: stále obsahujú predchádzajúce hodnoty formulára, ktoré komunikátor nemusí mať.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the form all the same?</source>
        <translation>Uložiť formulár aj tak?</translation>
    </message>
    <message>
        <source>Send the form to the dialer all the same?</source>
        <translation>Odoslať formulár do komunikátora aj tak?</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Tarvel files(*.tvl);;All files (*.*)</source>
        <translation>Súbory Tarvel (*.tvl);;Všetky súbory (*.*)</translation>
    </message>
</context>
<context>
    <name>FormLook</name>
    <message>
        <source> Ph. num. for SMS </source>
        <translation> Tel. čísla pre SMS </translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status inputs</source>
        <translation>Telefónne čísla, na ktoré sa pošle SMS pri zmene stavu vstupov</translation>
    </message>
    <message>
        <source> Ph. num. for voice messages </source>
        <translation> Tel. čísla pre hlas. správy </translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages</source>
        <translation>Telefónne čísla, ktorým sa prehrá hlasová správa</translation>
    </message>
    <message>
        <source> Ph. numbers for controlling </source>
        <translation> Tel. čísla na ovládanie </translation>
    </message>
    <message>
        <source>Berechtigte Nummern zur Fernsteuerung das Relais und das Wählgerät im EGS mode</source>
        <translation>Oprávnené čísla na diaľkové ovládanie relé a komunikátora v režime EGS</translation>
    </message>
    <message>
        <source> Ph. numbers for status SMS  </source>
        <translation> Tel. čísla pre stavové SMS  </translation>
    </message>
    <message>
        <source>Phone number to which will be sent SMS with the status of GSM dialer</source>
        <translation>Telefónne čísla, na ktoré sa pošle SMS so stavom GSM komunikátora</translation>
    </message>
    <message>
        <source> Ph. num for remote hearing </source>
        <translation> Tel. čísla pre odposluch </translation>
    </message>
    <message>
        <source>Phone numbers used for remote tapping / hearing</source>
        <translation>Telefónne čísla na vzdialený odposluch</translation>
    </message>
    <message>
        <source>Central security control console</source>
        <translation>Pult centralizovanej ochrany</translation>
    </message>
    <message>
        <source>EGS</source>
        <translation>EGS</translation>
    </message>
    <message>
        <source> Text SMS when input </source>
        <translation> Text SMS pri vstupe </translation>
    </message>
    <message>
        <source>Text SMS which will be sent when changing status inputs</source>
        <translation>Text SMS, ktorý sa pošle pri zmene stavu vstupov</translation>
    </message>
    <message>
        <source> SMS for controlling </source>
        <translation> SMS na ovládanie </translation>
    </message>
    <message>
        <source>Text messages which will control the output relay and GSM dialer in EGS mode</source>
        <translation>Texty SMS, ktoré ovládajú výstupné relé a GSM komunikátor v režime EGS</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Saves the configuration data to the hard drive (Alt+S)</source>
        <translation>Uloží konfiguráciu na disk (Alt+U)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>Load saved configuration data from the hard drive to the form (Alt+O)</source>
        <translation>Načíta uloženú konfiguráciu z disku do formulára (Alt+O)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Načítať</translation>
    </message>
    <message>
        <source>Read configuration data from dialer (Alt + R)</source>
        <translation>Načíta konfiguráciu z komunikátora (Alt+N)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vymazať</translation>
    </message>
    <message>
        <source>Clear programming form (Alt+L)</source>
        <translation>Vymaže programovací formulár (Alt+V)</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>O&amp;doslať</translation>
    </message>
    <message>
        <source>Sends configuration data to the GSM dialer (Alt+E)</source>
        <translation>Odošle konfiguráciu do GSM komunikátora (Alt+D)</translation>
    </message>
    <message>
        <source>Power failure codes, restoration of power and automatic test of connection</source>
        <translation>Kódy výpadku a obnovy napájania a automatického testu spojenia</translation>
    </message>
    <message>
        <source>Programmer for Tarvel</source>
        <translation>Programátor pre Tarvel</translation>
    </message>
    <message>
        <source>Port, used for connecting GSM dialer programming cable</source>
        <translation>Port, ku ktorému je pripojený programovací kábel GSM komunikátora</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Waiting for answer...</source>
        <translation>Čaká sa na odpoveď...</translation>
    </message>
    <message>
        <source>Sending data to dialer...</source>
        <translation>Odosielajú sa údaje do komunikátora...</translation>
    </message>
    <message>
        <source>Reading data from dialer... </source>
        <translation>Načítavajú sa údaje z komunikátora... </translation>
    </message>
    <message>
        <source>Writing not completed!</source>
        <translation>Zápis sa nedokončil!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The dialer now holds part of the old and part of the new configuration and must be sent again.</source>
        <translation>Komunikátor teraz obsahuje časť starej a časť novej konfigurácie a treba ju odoslať znova.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Zrušené.</translation>
    </message>
    <message>
        <source>The dialer did not answer.</source>
        <translation>Komunikátor neodpovedal.</translation>
    </message>
    <message>
        <source>The dialer does not confirm record %1 of %2.</source>
        <translation>Komunikátor nepotvrdzuje záznam %1 z %2.</translation>
    </message>
    <message>
        <source>The dialer stopped answering at record %1 of %2.</source>
        <translation>Komunikátor prestal odpovedať pri zázname %1 z %2.</translation>
    </message>
    <message>
        <source>The dialer stopped answering after %1 of %2 records, so nothing was read.</source>
        <translation>Komunikátor prestal odpovedať po %1 z %2 záznamov, preto sa nič nenačítalo.</translation>
    </message>
    <message>
        <source>The dialer&apos;s answers came out of step after a stray byte on the line, so nothing was read. Read again.</source>
        <translation>Odpovede komunikátora sa po zablúdenom bajte na linke rozišli, preto sa nič nenačítalo. Načítajte znova.</translation>
    </message>
    <message>
        <source>The connection to the dialer was lost.</source>
        <translation>Spojenie s komunikátorom sa prerušilo.</translation>
    </message>
    <message>
        <source>Check the cable and that the dialer is powered.</source>
        <translation>Skontrolujte kábel a napájanie komunikátora.</translation>
    </message>
    <message>
        <source>Check that the cable is plugged in and that the right port is chosen.</source>
        <translation>Skontrolujte, či je kábel zapojený a či je vybraný správny port.</translation>
    </message>
    <message>
        <source>Correct the field and send again.</source>
        <translation>Opravte pole a odošlite znova.</translation>
    </message>
    <message>
        <source>The cable or its connector is the likely cause: check them and read again.</source>
        <translation>Príčinou je pravdepodobne kábel alebo jeho konektor: skontrolujte ich a načítajte znova.</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation>Načítava sa ...</translation>
    </message>
    <message>
        <source>Sending ...</source>
        <translation>Odosiela sa ...</translation>
    </message>
    <message>
        <source>Specified device not found (%1).</source>
        <translation>Zadané zariadenie sa nenašlo (%1).</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <translation>Nedá sa otvoriť %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nedá sa zapísať do %1</translation>
    </message>
    <message>
        <source>%1 is not a configuration file</source>
        <translation>%1 nie je konfiguračný súbor</translation>
    </message>
    <message>
        <source>Unable to write to %1, nor to a new file beside it or in the temporary folder</source>
        <translation>Nedá sa zapísať do %1 ani do nového súboru vedľa neho alebo v dočasnom priečinku</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (proces %2)</translation>
    </message>
    <message>
        <source>%1 holds the port; %2</source>
        <translation>%1 drží port; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The port is in use by %1; close it and try again.</source>
        <translation>Port používa %1; zatvorte ho a skúste znova.</translation>
    </message>
    <message>
        <source>Another program is using the port, probably ModemManager, which takes USB serial adapters; %1</source>
        <translation>Port používa iný program, pravdepodobne ModemManager, ktorý si berie sériové adaptéry USB; %1</translation>
    </message>
    <message>
        <source>Another program is using the port; close it and try again.</source>
        <translation>Port používa iný program; zatvorte ho a skúste znova.</translation>
    </message>
    <message>
        <source>Only %1 may use the device.</source>
        <translation>Zariadenie smie používať iba %1.</translation>
    </message>
    <message>
        <source>You are in the group %1, which may use the device, but this session started before you joined it: log out and in again.</source>
        <translation>Ste v skupine %1, ktorá smie zariadenie používať, ale táto relácia sa začala skôr, ako ste do nej vstúpili: odhláste sa a znova sa prihláste.</translation>
    </message>
    <message>
        <source>The device belongs to the group %1: join it with &apos;sudo usermod -aG %1 %2&apos;, then log out and in again.</source>
        <translation>Zariadenie patrí skupine %1: pridajte sa do nej príkazom &apos;sudo usermod -aG %1 %2&apos;, potom sa odhláste a znova sa prihláste.</translation>
    </message>
    <message>
        <source>&apos;sudo systemctl stop ModemManager&apos; makes it leave the port alone.</source>
        <translation>Príkaz &apos;sudo systemctl stop ModemManager&apos; ho prinúti nechať port na pokoji.</translation>
    </message>
    <message>
        <source>The cable was unplugged, or the port has gone: plug the cable in and choose its port again.</source>
        <translation>Kábel bol odpojený alebo port zmizol: zapojte kábel a znova vyberte jeho port.</translation>
    </message>
    <message>
        <source>Can&apos;t open specified device %1 (Error %2, %3)</source>
        <translation>Zadané zariadenie %1 sa nedá otvoriť (chyba %2, %3)</translation>
    </message>
    <message>
        <source>Write error (%1), %2</source>
        <translation>Chyba zápisu (%1), %2</translation>
    </message>
    <message>
        <source>Stopped before the send.</source>
        <translation>Zastavené pred odoslaním.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zastavené.</translation>
    </message>
    <message>
        <source>No row left.</source>
        <translation>Nezostal žiadny riadok.</translation>
    </message>
    <message>
        <source>Waiting for a dialer.</source>
        <translation>Čaká sa na komunikátor.</translation>
    </message>
    <message>
        <source>Sending row %1.</source>
        <translation>Odosiela sa riadok %1.</translation>
    </message>
    <message>
        <source>Reading row %1 back.</source>
        <translation>Spätne sa načítava riadok %1.</translation>
    </message>
    <message>
        <source>The read-back did not start: %1</source>
        <translation>Spätné načítanie sa nezačalo: %1</translation>
    </message>
    <message>
        <source>The dialer holds other values than were sent in 1 field.</source>
        <translation>Komunikátor má v 1 poli iné hodnoty, než boli odoslané.</translation>
    </message>
    <message>
        <source>The dialer holds other values than were sent in %1 fields.</source>
        <translation>Komunikátor má v %1 poliach iné hodnoty, než boli odoslané.</translation>
    </message>
    <message>
        <source>The configuration was sent, but the read-back could not confirm it: %1</source>
        <translation>Konfigurácia bola odoslaná, ale spätné načítanie ju nemohlo potvrdiť: %1</translation>
    </message>
    <message>
        <source>Row %1 done; unplug the dialer.</source>
        <translation>Riadok %1 je hotový; odpojte komunikátor.</translation>
    </message>
    <message>
        <source>Row %1 not done: %2</source>
        <translation>Riadok %1 nie je hotový: %2</translation>
    </message>
    <message>
        <source>Row %1 not done: %2 Unplug the dialer.</source>
        <translation>Riadok %1 nie je hotový: %2 Odpojte komunikátor.</translation>
    </message>
    <message>
        <source>No snapshot %1 in the history</source>
        <translation>V histórii nie je záznam %1</translation>
    </message>
    <message>
        <source>History entry %1 is damaged: %2</source>
        <translation>Záznam histórie %1 je poškodený: %2</translation>
    </message>
    <message>
        <source>its record is a link</source>
        <translation>jeho záznam je odkaz</translation>
    </message>
    <message>
        <source>it names another id</source>
        <translation>uvádza iný identifikátor</translation>
    </message>
    <message>
        <source>its configuration file is missing</source>
        <translation>chýba jeho konfiguračný súbor</translation>
    </message>
    <message>
        <source>its configuration file is a link</source>
        <translation>jeho konfiguračný súbor je odkaz</translation>
    </message>
    <message>
        <source>its configuration file cannot be read</source>
        <translation>jeho konfiguračný súbor sa nedá prečítať</translation>
    </message>
    <message>
        <source>its configuration file is not a configuration file</source>
        <translation>jeho konfiguračný súbor nie je konfiguračný súbor</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n odpoveď</numerusform>
            <numerusform>%n odpovede</numerusform>
            <numerusform>%n odpovedí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass %n answers of the dialer that named no field did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Po jednom neoverenom prechode %n odpoveď komunikátora bez označenia poľa neprišla celá, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po jednom neoverenom prechode %n odpovede komunikátora bez označenia poľa neprišli celé, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po jednom neoverenom prechode %n odpovedí komunikátora bez označenia poľa neprišlo celých, preto sa nič nenačítalo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes %n answers of the dialer that named no field still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 prechodoch sa %n odpoveď komunikátora bez označenia poľa stále nezhoduje, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po %1 prechodoch sa %n odpovede komunikátora bez označenia poľa stále nezhodujú, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po %1 prechodoch sa %n odpovedí komunikátora bez označenia poľa stále nezhoduje, preto sa nič nenačítalo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass the dialer&apos;s answers for %n fields did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Po jednom neoverenom prechode neprišli odpovede komunikátora pre %n pole celé, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po jednom neoverenom prechode neprišli odpovede komunikátora pre %n polia celé, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po jednom neoverenom prechode neprišli odpovede komunikátora pre %n polí celé, preto sa nič nenačítalo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 prechodoch sa odpovede komunikátora pre %n pole stále nezhodujú, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po %1 prechodoch sa odpovede komunikátora pre %n polia stále nezhodujú, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po %1 prechodoch sa odpovede komunikátora pre %n polí stále nezhodujú, preto sa nič nenačítalo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass the dialer&apos;s answers for %n fields and %1 that named no field did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Po jednom neoverenom prechode neprišli odpovede komunikátora pre %n pole a %1 bez označenia poľa celé, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po jednom neoverenom prechode neprišli odpovede komunikátora pre %n polia a %1 bez označenia poľa celé, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po jednom neoverenom prechode neprišli odpovede komunikátora pre %n polí a %1 bez označenia poľa celé, preto sa nič nenačítalo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields and %2 that named no field still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 prechodoch sa odpovede komunikátora pre %n pole a %2 bez označenia poľa stále nezhodujú, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po %1 prechodoch sa odpovede komunikátora pre %n polia a %2 bez označenia poľa stále nezhodujú, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po %1 prechodoch sa odpovede komunikátora pre %n polí a %2 bez označenia poľa stále nezhodujú, preto sa nič nenačítalo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration was sent, but reading it back did not confirm what the dialer holds.</source>
        <translation>Konfigurácia bola odoslaná, ale kontrolné načítanie nepotvrdilo, čo komunikátor obsahuje.</translation>
    </message>
    <message>
        <source>Read the dialer back again before relying on it.</source>
        <translation>Skôr než sa naň spoľahnete, načítajte komunikátor znova na kontrolu.</translation>
    </message>
    <message>
        <source>no &quot;%1&quot;</source>
        <translation>chýba „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the wrong type</source>
        <translation>„%1“ má nesprávny typ</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>nie je JSON</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>nie je objekt JSON</translation>
    </message>
    <message>
        <source>a format this program does not know</source>
        <translation>formát, ktorý tento program nepozná</translation>
    </message>
    <message>
        <source>&quot;timeUtc&quot; is no UTC time</source>
        <translation>„timeUtc“ nie je čas UTC</translation>
    </message>
    <message>
        <source>&quot;direction&quot; is neither read nor sent</source>
        <translation>„direction“ nie je ani read, ani sent</translation>
    </message>
    <message>
        <source>No template %1 in %2</source>
        <translation>V %2 nie je žiadna šablóna %1</translation>
    </message>
    <message>
        <source>%1 is not a template</source>
        <translation>%1 nie je šablóna</translation>
    </message>
    <message>
        <source>%1; it is not listed</source>
        <translation>%1; nie je v zozname</translation>
    </message>
    <message>
        <source>Unable to read the history folder %1</source>
        <translation>Priečinok histórie %1 sa nedá prečítať</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Priečinok %1 sa nedá prečítať</translation>
    </message>
    <message>
        <source>Unless a braille display is used, remove brltty with &apos;sudo apt remove brltty&apos;, then unplug the cable and plug it in again.</source>
        <translation>Ak sa nepoužíva braillovský displej, odstráňte brltty príkazom &apos;sudo apt remove brltty&apos;, potom kábel odpojte a znova pripojte.</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>bez ovládača</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 verzia %2</translation>
    </message>
    <message>
        <source>The adapter is an FTDI chip whose product id reads 0000: a driver has erased it, so no driver takes the chip.</source>
        <translation>Adaptér je čip FTDI, ktorého identifikátor produktu je 0000: vymazal ho ovládač, a preto čip neprevezme žiadny ovládač.</translation>
    </message>
    <message>
        <source>Write the product id 6001 back with FTDI&apos;s FT_Prog, or use another cable.</source>
        <translation>Zapíšte identifikátor produktu 6001 späť programom FT_Prog od FTDI, alebo použite iný kábel.</translation>
    </message>
    <message>
        <source>brltty, the braille display service, is set to take adapters of this kind (%1) when they are plugged in; the port then disappears.</source>
        <translation>brltty, služba pre braillovské displeje, je nastavená tak, že si adaptéry tohto druhu (%1) pri pripojení prevezme; port potom zmizne.</translation>
    </message>
    <message>
        <source>brltty, the braille display service, has taken the adapter (%1), so it has no port.</source>
        <translation>brltty, služba pre braillovské displeje, si prevzala adaptér (%1), preto nemá port.</translation>
    </message>
    <message>
        <source>No driver has taken the adapter (%1), so it has no port.</source>
        <translation>Adaptér (%1) neprevzal žiadny ovládač, preto nemá port.</translation>
    </message>
    <message>
        <source>This system has no driver for it: use a cable with an FTDI, Silicon Labs CP210x or WCH CH340 chip.</source>
        <translation>Tento systém preň nemá ovládač: použite kábel s čipom FTDI, Silicon Labs CP210x alebo WCH CH340.</translation>
    </message>
    <message>
        <source>Load its driver with &apos;sudo modprobe %1&apos;, then unplug the cable and plug it in again.</source>
        <translation>Načítajte jeho ovládač príkazom &apos;sudo modprobe %1&apos;, potom kábel odpojte a znova pripojte.</translation>
    </message>
    <message>
        <source>The Prolific driver (%1) refuses this chip (problem code 10): it is a counterfeit or end-of-life PL2303.</source>
        <translation>Ovládač Prolific (%1) tento čip odmieta (kód problému 10): ide o napodobeninu alebo už nepodporovaný PL2303.</translation>
    </message>
    <message>
        <source>Use a cable with a genuine chip (FTDI, Silicon Labs CP210x or WCH CH340), or install an older Prolific driver that still takes this chip.</source>
        <translation>Použite kábel s pravým čipom (FTDI, Silicon Labs CP210x alebo WCH CH340), alebo nainštalujte starší ovládač Prolific, ktorý tento čip ešte prijme.</translation>
    </message>
    <message>
        <source>The adapter (%1) has no COM port: Device Manager reports problem code %2 (driver: %3).</source>
        <translation>Adaptér (%1) nemá port COM: Správca zariadení hlási kód problému %2 (ovládač: %3).</translation>
    </message>
    <message>
        <source>The adapter (%1) has no COM port (driver: %2).</source>
        <translation>Adaptér (%1) nemá port COM (ovládač: %2).</translation>
    </message>
    <message>
        <source>Install the driver from the adapter&apos;s maker (Windows Update offers it for most chips), then unplug the cable and plug it in again.</source>
        <translation>Nainštalujte ovládač od výrobcu adaptéra (pre väčšinu čipov ho ponúka Windows Update), potom kábel odpojte a znova pripojte.</translation>
    </message>
    <message>
        <source>Another program holds the port.</source>
        <translation>Port drží iný program.</translation>
    </message>
    <message>
        <source>You may not open the port.</source>
        <translation>Nemáte právo otvoriť port.</translation>
    </message>
    <message>
        <source>Ask the computer&apos;s administrator for the right to use %1.</source>
        <translation>Požiadajte správcu počítača o právo používať %1.</translation>
    </message>
    <message>
        <source>ModemManager runs and is not told to leave this port alone: it may send modem commands that disturb the dialer.</source>
        <translation>ModemManager beží a nemá pokyn nechať tento port na pokoji: môže posielať modemové príkazy, ktoré rušia komunikátor.</translation>
    </message>
    <message>
        <source>Stop it with &apos;sudo systemctl stop ModemManager&apos;, or reinstall this program&apos;s package, whose rule tells ModemManager to leave known cables alone, and plug the cable in again.</source>
        <translation>Zastavte ho príkazom &apos;sudo systemctl stop ModemManager&apos;, alebo znova nainštalujte balík tohto programu, ktorého pravidlo prikazuje ModemManageru nechať známe káble na pokoji, a kábel znova pripojte.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which the site library does not take</source>
        <translation>%1 je symbolický odkaz, ktorý knižnica objektov neprijíma</translation>
    </message>
    <message>
        <source>The name of %1 is not valid text; its letters may show wrong</source>
        <translation>Názov %1 nie je platný text; jeho písmená sa môžu zobraziť nesprávne</translation>
    </message>
    <message>
        <source>More than one site is named %1: %2</source>
        <translation>Viac objektov má názov %1: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read; nothing was written to it</source>
        <translation>%1 medzitým zmenil iný program; nič sa doň nezapísalo</translation>
    </message>
    <message>
        <source>Stopped before the read-back; sent, not confirmed.</source>
        <translation>Zastavené pred spätným načítaním; odoslané, nepotvrdené.</translation>
    </message>
    <message>
        <source>Waiting for the port %1 to be plugged in.</source>
        <translation>Čaká sa na pripojenie portu %1.</translation>
    </message>
    <message>
        <source>Stopped during the read-back; sent, not confirmed.</source>
        <translation>Zastavené počas spätného načítania; odoslané, nepotvrdené.</translation>
    </message>
    <message>
        <source>Waiting for a row: the rows left are under way on other ports.</source>
        <translation>Čaká sa na riadok: zvyšné riadky sa práve programujú na iných portoch.</translation>
    </message>
    <message>
        <source>%1 is not a phone number&apos;s character (0-9, +, *, #): no read of the dialer could be confirmed</source>
        <translation>%1 nie je znak telefónneho čísla (0-9, +, *, #): žiadne čítanie komunikátora by sa nedalo potvrdiť</translation>
    </message>
    <message>
        <source>character %1 is the control character %2, which a text cannot hold: no read of the dialer could be confirmed</source>
        <translation>znak %1 je riadiaci znak %2, ktorý text nemôže obsahovať: žiadne čítanie komunikátora by sa nedalo potvrdiť</translation>
    </message>
    <message>
        <source>its record goes to an address the dialer does not answer from</source>
        <translation>jeho záznam ide na adresu, z ktorej komunikátor neodpovedá</translation>
    </message>
    <message>
        <source>%1 characters: no read of the dialer could be confirmed with a text of more than %2</source>
        <translation>%1 znakov: pri texte dlhšom ako %2 znakov by sa žiadne čítanie komunikátora nedalo potvrdiť</translation>
    </message>
    <message>
        <source>character %1 is the control character %2, which a text cannot hold</source>
        <translation>znak %1 je riadiaci znak %2, ktorý text nemôže obsahovať</translation>
    </message>
    <message>
        <source>a read would give back %1</source>
        <translation>čítanie by vrátilo %1</translation>
    </message>
    <message>
        <source>the dialer&apos;s answers gave this field twice; the form holds the later value</source>
        <translation>odpovede komunikátora dali toto pole dvakrát; formulár drží neskoršiu hodnotu</translation>
    </message>
    <message>
        <source>the dialer&apos;s text ended before its last part came; the field keeps the value it had</source>
        <translation>text komunikátora sa skončil skôr, ako prišla jeho posledná časť; pole si ponecháva hodnotu, ktorú malo</translation>
    </message>
    <message>
        <source>After %1 passes the dialer&apos;s answers changed between passes, so nothing was read.</source>
        <translation>Po %1 prechodoch sa odpovede komunikátora medzi prechodmi zmenili, preto sa nič nenačítalo.</translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields changed between passes, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 prechodoch sa odpovede komunikátora pre %n pole medzi prechodmi zmenili, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po %1 prechodoch sa odpovede komunikátora pre %n polia medzi prechodmi zmenili, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po %1 prechodoch sa odpovede komunikátora pre %n polí medzi prechodmi zmenili, preto sa nič nenačítalo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make sure nothing changes the dialer&apos;s settings while it is read, and read again; if the answers change again, check the cable.</source>
        <translation>Uistite sa, že počas načítania nič nemení nastavenia komunikátora, a načítajte znova; ak sa odpovede zmenia znova, skontrolujte kábel.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is not written through</source>
        <translation>%1 je symbolický odkaz, cez ktorý sa nezapisuje</translation>
    </message>
    <message>
        <source>Row %1 was programmed and confirmed, and has changed since</source>
        <translation>Riadok %1 bol naprogramovaný a potvrdený a odvtedy sa zmenil</translation>
    </message>
    <message>
        <source>no site or file %1</source>
        <translation>žiadny objekt ani súbor %1</translation>
    </message>
    <message>
        <source>no template %1</source>
        <translation>žiadna šablóna %1</translation>
    </message>
    <message>
        <source>header: %1</source>
        <translation>hlavička: %1</translation>
    </message>
    <message>
        <source>header, %1: %2</source>
        <translation>hlavička, %1: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>riadok %1: %2</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <translation>riadok %1, %2: %3</translation>
    </message>
    <message>
        <source>no site or template column</source>
        <translation>chýba stĺpec site alebo template</translation>
    </message>
    <message>
        <source>a column without a name</source>
        <translation>stĺpec bez názvu</translation>
    </message>
    <message>
        <source>the column is given twice</source>
        <translation>stĺpec je uvedený dvakrát</translation>
    </message>
    <message>
        <source>no field has this key</source>
        <translation>žiadne pole nemá tento kľúč</translation>
    </message>
    <message>
        <source>no site named</source>
        <translation>nie je uvedený objekt</translation>
    </message>
    <message>
        <source>no template named</source>
        <translation>nie je uvedená šablóna</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a letter %2 has no byte for</source>
        <translation>„%1“ obsahuje písmeno, pre ktoré %2 nemá bajt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither 1 nor 0</source>
        <translation>„%1“ nie je 1 ani 0</translation>
    </message>
    <message>
        <source>%1 cells under %2 columns</source>
        <translation>%1 buniek pod %2 stĺpcami</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Skipped.</source>
        <translation>Preskočené.</translation>
    </message>
    <message>
        <source>Not sent.</source>
        <translation>Neodoslané.</translation>
    </message>
    <message>
        <source>row %1 (%2): %3</source>
        <translation>riadok %1 (%2): %3</translation>
    </message>
    <message>
        <source>row %1 (%2) on %3: %4</source>
        <translation>riadok %1 (%2) cez %3: %4</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 je poškodený: %2</translation>
    </message>
    <message>
        <source>Move it away to start the plan afresh.</source>
        <translation>Presuňte ho inam, ak chcete plán začať odznova.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 v %2</translation>
    </message>
    <message>
        <source>Restore the row, or move %1 away to start the plan afresh.</source>
        <translation>Vráťte riadok do pôvodného stavu alebo presuňte %1 inam, ak chcete plán začať odznova.</translation>
    </message>
    <message>
        <source>The trace of row %1 was not kept: %2</source>
        <translation>Záznam komunikácie riadku %1 sa neuložil: %2</translation>
    </message>
    <message>
        <source>Row %1 was not kept in the history: %2</source>
        <translation>Riadok %1 sa nezaznamenal do histórie: %2</translation>
    </message>
    <message>
        <source>A lane&apos;s trace was not kept: %1</source>
        <translation>Záznam komunikácie jedného portu sa neuložil: %1</translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields agree on values a read cannot take, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 prechodoch sa odpovede komunikátora pre %n pole zhodujú na hodnote, ktorú načítanie nemôže prevziať, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po %1 prechodoch sa odpovede komunikátora pre %n polia zhodujú na hodnotách, ktoré načítanie nemôže prevziať, preto sa nič nenačítalo.</numerusform>
            <numerusform>Po %1 prechodoch sa odpovede komunikátora pre %n polí zhodujú na hodnotách, ktoré načítanie nemôže prevziať, preto sa nič nenačítalo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Send the dialer a configuration the program has checked, then read again.</source>
        <translation>Pošlite do komunikátora konfiguráciu, ktorú program skontroloval, a potom načítajte znova.</translation>
    </message>
    <message>
        <source>There is no port %1 on this computer.</source>
        <translation>Tento počítač nemá port %1.</translation>
    </message>
    <message>
        <source>Plug the cable in and name its port again; &apos;tarvel ports&apos; lists the ports.</source>
        <translation>Pripojte kábel a zadajte jeho port znova; &apos;tarvel ports&apos; vypíše porty.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not kept: the number before it in the list is empty</source>
        <translation>„%1“ sa neuchová: číslo pred ním v zozname je prázdne</translation>
    </message>
    <message>
        <source>%1: the template sets &apos;%2&apos;, which is no field</source>
        <translation>%1: šablóna nastavuje „%2“, čo nie je žiadne pole</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not kept: the number before it in the list is empty</source>
        <translation>Pole „%1“ sa neuchová: číslo pred ním v zozname je prázdne</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not kept: the number before it in the list is empty</source>
        <translation>%1: pole „%2“ sa neuchová: číslo pred ním v zozname je prázdne</translation>
    </message>
    <message>
        <source>&apos;%1&apos; would be emptied: the number before it in the list is emptied</source>
        <translation>Pole „%1“ sa vyprázdni: číslo pred ním v zozname sa vyprázdňuje</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; would be emptied: the number before it in the list is emptied</source>
        <translation>%1: pole „%2“ sa vyprázdni: číslo pred ním v zozname sa vyprázdňuje</translation>
    </message>
    <message>
        <source>Batch %1, row %2, site %3</source>
        <translation>Dávka %1, riadok %2, objekt %3</translation>
    </message>
    <message>
        <source>%1 is being written by %2 on computer %3 (process %4, since %5); nothing was written to it</source>
        <translation>Do %1 práve zapisuje %2 na počítači %3 (proces %4, od %5); nič sa doň nezapísalo</translation>
    </message>
    <message>
        <source>%1 is being written by another program; nothing was written to it</source>
        <translation>Do %1 práve zapisuje iný program; nič sa doň nezapísalo</translation>
    </message>
    <message numerus="yes">
        <source>%n characters; the dialer takes %1</source>
        <translation>
            <numerusform>%n znak; komunikátor prijme %1</numerusform>
            <numerusform>%n znaky; komunikátor prijme %1</numerusform>
            <numerusform>%n znakov; komunikátor prijme %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not hexadecimal; the dialer would get 0 for it</source>
        <translation>%1 nie je šestnástkové číslo; komunikátor by zaň dostal 0</translation>
    </message>
    <message numerus="yes">
        <source>%n characters; the dialer&apos;s records carry %1 and a read gives back %2</source>
        <translation>
            <numerusform>%n znak; záznamy komunikátora nesú %1 a čítanie vráti %2</numerusform>
            <numerusform>%n znaky; záznamy komunikátora nesú %1 a čítanie vráti %2</numerusform>
            <numerusform>%n znakov; záznamy komunikátora nesú %1 a čítanie vráti %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters; a read gives back %1</source>
        <translation>
            <numerusform>%n znak; čítanie vráti %1</numerusform>
            <numerusform>%n znaky; čítanie vráti %1</numerusform>
            <numerusform>%n znakov; čítanie vráti %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riadok %1: %2</translation>
    </message>
    <message>
        <source>a quoted field does not end</source>
        <translation>pole v úvodzovkách sa nekončí</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>text za zatváracími úvodzovkami</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>úvodzovky vnútri poľa, ktoré nimi nezačína</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 nie je text v UTF-8</translation>
    </message>
    <message>
        <source>%1 is not a CSV file: %2</source>
        <translation>%1 nie je súbor CSV: %2</translation>
    </message>
    <message>
        <source>%1 has no header row</source>
        <translation>%1 nemá riadok hlavičky</translation>
    </message>
</context>
<context>
    <name>NumberMend</name>
    <message>
        <source> (hidden field %1)</source>
        <translation> (skryté pole %1)</translation>
    </message>
    <message>
        <source>This field is not on the form, so it cannot be corrected there. Set it to %1, the nearest allowed value?</source>
        <translation>Toto pole nie je vo formulári, preto sa tam nedá opraviť. Nastaviť ho na %1, najbližšiu povolenú hodnotu?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; nie je platné celé číslo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range for &quot;%2&quot; (0 to %3)</source>
        <translation>&apos;%1&apos; je mimo rozsahu pre &quot;%2&quot; (0 až %3)</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>A dialer inside the program, to try Send and Read without a cable</source>
        <translation>Komunikátor v programe na vyskúšanie odosielania a čítania bez kábla</translation>
    </message>
    <message>
        <source>Demo dialer</source>
        <translation>Demo komunikátor</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Prilepiť</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save changes?</source>
        <translation>Uložiť zmeny?</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Uloženie konfigurácie ako</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>Otvorenie konfigurácie</translation>
    </message>
    <message>
        <source>Compare with configuration</source>
        <translation>Porovnanie s konfiguráciou</translation>
    </message>
    <message>
        <source>Export sheet</source>
        <translation>Export listu</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Súbory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>Súbory HTML (*.html)</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>zvolené</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nezvolené</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(prázdne)</translation>
    </message>
    <message>
        <source>(sent, not saved)</source>
        <translation>(odoslané, neuložené)</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Úprava: %1</translation>
    </message>
    <message>
        <source>(1 field not confirmed)</source>
        <translation>(1 pole nepotvrdené)</translation>
    </message>
    <message numerus="yes">
        <source>(%n fields not confirmed)</source>
        <translation>
            <numerusform>(%n pole nepotvrdené)</numerusform>
            <numerusform>(%n polia nepotvrdené)</numerusform>
            <numerusform>(%n polí nepotvrdených)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Áno</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prerušiť</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnoviť predvolené</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovať</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ie pre všetky</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložiť všetko</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodiť</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Áno pre &amp;všetky</translation>
    </message>
</context>
<context>
    <name>ReadReport</name>
    <message>
        <source>The configuration was read, but the form cannot hold one value exactly as the dialer does:</source>
        <translation>Konfigurácia sa načítala, ale formulár nedokáže uchovať jednu hodnotu presne tak ako komunikátor:</translation>
    </message>
    <message numerus="yes">
        <source>The configuration was read, but the form cannot hold %n values exactly as the dialer does:</source>
        <translation>
            <numerusform>Konfigurácia sa načítala, ale formulár nedokáže uchovať %n hodnotu presne tak ako komunikátor:</numerusform>
            <numerusform>Konfigurácia sa načítala, ale formulár nedokáže uchovať %n hodnoty presne tak ako komunikátor:</numerusform>
            <numerusform>Konfigurácia sa načítala, ale formulár nedokáže uchovať %n hodnôt presne tak ako komunikátor:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendQuestion</name>
    <message>
        <source>The dialer cannot take this field whole:</source>
        <translation>Komunikátor nedokáže prijať toto pole celé:</translation>
    </message>
    <message numerus="yes">
        <source>The dialer cannot take these %n fields whole:</source>
        <translation>
            <numerusform>Komunikátor nedokáže prijať celé %n pole:</numerusform>
            <numerusform>Komunikátor nedokáže prijať celé tieto %n polia:</numerusform>
            <numerusform>Komunikátor nedokáže prijať celých týchto %n polí:</numerusform>
        </translation>
    </message>
    <message>
        <source>Send anyway, with these values cut or changed?</source>
        <translation>Odoslať aj tak, s týmito hodnotami skrátenými alebo zmenenými?</translation>
    </message>
    <message>
        <source>Nothing was sent: the dialer could not give back this value as it stands.</source>
        <translation>Nič sa neodoslalo: komunikátor by nevedel vrátiť túto hodnotu tak, ako je.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: the dialer could not give back these %n values as they stand.</source>
        <translation>
            <numerusform>Nič sa neodoslalo: komunikátor by nevedel vrátiť túto %n hodnotu tak, ako je.</numerusform>
            <numerusform>Nič sa neodoslalo: komunikátor by nevedel vrátiť tieto %n hodnoty tak, ako sú.</numerusform>
            <numerusform>Nič sa neodoslalo: komunikátor by nevedel vrátiť týchto %n hodnôt tak, ako sú.</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct and send again.</source>
        <translation>Opravte a odošlite znova.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>(none)</source>
        <translation>(žiadne)</translation>
    </message>
    <message>
        <source>Stored in the dialer, not shown in the form</source>
        <translation>Uložené v komunikátore, vo formulári sa nezobrazuje</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Inštalácia</translation>
    </message>
    <message>
        <source>Site (name and address):</source>
        <translation>Objekt (názov a adresa):</translation>
    </message>
    <message>
        <source>Dialer serial number / SIM card:</source>
        <translation>Výrobné číslo komunikátora / SIM karta:</translation>
    </message>
    <message>
        <source>Installer (name, company):</source>
        <translation>Technik (meno, firma):</translation>
    </message>
    <message>
        <source>Date and signature:</source>
        <translation>Dátum a podpis:</translation>
    </message>
    <message>
        <source>(not saved to a file)</source>
        <translation>(neuložené do súboru)</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Konfiguračný list</translation>
    </message>
    <message>
        <source>Tarvel GSM dialer</source>
        <translation>GSM komunikátor Tarvel</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Written by Programmer for Tarvel.</source>
        <translation>Vytvoril Programátor pre Tarvel.</translation>
    </message>
</context>
<context>
    <name>TextBytes</name>
    <message>
        <source>left out: %1</source>
        <translation>vynechané: %1</translation>
    </message>
    <message>
        <source>Not in %1: %2</source>
        <translation>Nie je v %1: %2</translation>
    </message>
    <message>
        <source>%1 (Central European)</source>
        <translation>%1 (stredoeurópska)</translation>
    </message>
    <message>
        <source>%1 (Cyrillic)</source>
        <translation>%1 (cyrilika)</translation>
    </message>
    <message>
        <source>%1 (Western European)</source>
        <translation>%1 (západoeurópska)</translation>
    </message>
    <message>
        <source>%1 (Baltic)</source>
        <translation>%1 (baltská)</translation>
    </message>
</context>
<context>
    <name>tarvel::app::Program</name>
    <message>
        <source>The folder %1 beside this copy&apos;s programs cannot be written. The history and the site library are kept in your profile, in %2.</source>
        <translation>Do priečinka %1 vedľa programov tejto kópie nemožno zapisovať. História a knižnica objektov sa ukladajú vo vašom profile, v %2.</translation>
    </message>
    <message>
        <source>The program stopped unexpectedly the last time it ran. A record of it was kept on this computer, in %1. Nothing was sent anywhere; a support report includes the record.</source>
        <translation>Program sa pri poslednom spustení neočakávane ukončil. Záznam o tom zostal v tomto počítači, v %1. Nikam sa nič neodoslalo; správa pre podporu tento záznam obsahuje.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ApplyTemplateDialog</name>
    <message>
        <source>Apply template %1</source>
        <translation>Použitie šablóny %1</translation>
    </message>
    <message>
        <source>The form already holds every value the template %1 sets.</source>
        <translation>Formulár už obsahuje všetky hodnoty, ktoré šablóna %1 nastavuje.</translation>
    </message>
    <message>
        <source>The template %1 changes this field.</source>
        <translation>Šablóna %1 zmení toto pole.</translation>
    </message>
    <message>
        <source>The template %1 changes these %2 fields.</source>
        <translation>Šablóna %1 zmení tieto polia (spolu %2).</translation>
    </message>
    <message>
        <source> Untick a row to keep the form&apos;s value; applying is one step that Undo takes back.</source>
        <translation> Zrušte začiarknutie riadka, ak chcete ponechať hodnotu formulára; použitie je jeden krok, ktorý Späť vráti.</translation>
    </message>
    <message>
        <source>Fields the template changes</source>
        <translation>Polia, ktoré šablóna zmení</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>In the form</source>
        <translation>Vo formulári</translation>
    </message>
    <message>
        <source>In the template</source>
        <translation>V šablóne</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Použiť</translation>
    </message>
    <message>
        <source>Apply template %1 to %2</source>
        <translation>Použitie šablóny %1 na %2</translation>
    </message>
    <message>
        <source>The site %1 already holds every value the template %2 sets; Apply records the template in it.</source>
        <translation>Objekt %1 už obsahuje všetky hodnoty, ktoré šablóna %2 nastavuje; Použiť v ňom zaznamená šablónu.</translation>
    </message>
    <message>
        <source>The template %1 changes this field of the site %2.</source>
        <translation>Šablóna %1 zmení toto pole objektu %2.</translation>
    </message>
    <message>
        <source>The template %1 changes these %2 fields of the site %3.</source>
        <translation>Šablóna %1 zmení v objekte %3 tieto polia (spolu %2).</translation>
    </message>
    <message>
        <source> Untick a row to keep the site&apos;s value; Apply saves the site, Cancel leaves it as it is.</source>
        <translation> Zrušte začiarknutie riadka, ak chcete ponechať hodnotu objektu; Použiť objekt uloží, Zrušiť ho ponechá tak, ako je.</translation>
    </message>
    <message>
        <source>In the site</source>
        <translation>V objekte</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::BatchCommands</name>
    <message>
        <source>Program &amp;many dialers...</source>
        <translation>Programovať &amp;viac komunikátorov...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::BatchWindow</name>
    <message>
        <source>Program many dialers</source>
        <translation>Programovanie viacerých komunikátorov</translation>
    </message>
    <message>
        <source>No plan chosen.</source>
        <translation>Nie je vybraný žiadny plán.</translation>
    </message>
    <message>
        <source>&amp;Plan...</source>
        <translation>&amp;Plán...</translation>
    </message>
    <message>
        <source>Ports to program on</source>
        <translation>Porty na programovanie</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Spustiť</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riadok</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Priebeh</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>Lanes</source>
        <translation>Linky</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Overenie</translation>
    </message>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Rows of the plan</source>
        <translation>Riadky plánu</translation>
    </message>
    <message>
        <source>S&amp;kip row</source>
        <translation>Pres&amp;kočiť riadok</translation>
    </message>
    <message>
        <source>&amp;Retry row</source>
        <translation>&amp;Zopakovať riadok</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Zas&amp;taviť</translation>
    </message>
    <message>
        <source>Write s&amp;heets...</source>
        <translation>Zapísať &amp;listy...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Uloženie správy</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Súbory CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nedá sa zapísať do %1</translation>
    </message>
    <message>
        <source>Sheets folder</source>
        <translation>Priečinok listov</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Otvorenie plánu</translation>
    </message>
    <message>
        <source>Plans (*.csv);;All files (*)</source>
        <translation>Plány (*.csv);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>The plan cannot be run:
%1</source>
        <translation>Plán sa nedá spustiť:
%1</translation>
    </message>
    <message>
        <source>Choose a plan and at least one port first.</source>
        <translation>Najprv vyberte plán a aspoň jeden port.</translation>
    </message>
    <message>
        <source>read-back %p%</source>
        <translation>spätné načítanie %p%</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hotovo</translation>
    </message>
    <message>
        <source>%1 of %2 rows done and confirmed.</source>
        <translation>Hotové a potvrdené riadky: %1 z %2.</translation>
    </message>
    <message>
        <source>Sa&amp;ve report...</source>
        <translation>Uložiť sprá&amp;vu...</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>čaká</translation>
    </message>
    <message>
        <source>started</source>
        <translation>začatý</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>odoslaný</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>zlyhal</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>preskočený</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>potvrdené</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>líši sa</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>nepotvrdené</translation>
    </message>
    <message>
        <source>Port path, e.g. /dev/ttyUSB0 or COM3</source>
        <translation>Cesta k portu, napr. /dev/ttyUSB0 alebo COM3</translation>
    </message>
    <message>
        <source>Port path</source>
        <translation>Cesta k portu</translation>
    </message>
    <message>
        <source>&amp;Add port</source>
        <translation>Pri&amp;dať port</translation>
    </message>
    <message>
        <source> The progress could not be kept: %1.</source>
        <translation> Priebeh sa nepodarilo uložiť: %1.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CableDoctorDialog</name>
    <message>
        <source>Check the cable</source>
        <translation>Kontrola kábla</translation>
    </message>
    <message>
        <source>Check &amp;again</source>
        <translation>Skontrolovať &amp;znova</translation>
    </message>
    <message>
        <source>No trouble found; no USB serial adapter is plugged in.</source>
        <translation>Nenašla sa žiadna chyba; nie je pripojený žiadny sériový adaptér USB.</translation>
    </message>
    <message>
        <source>No trouble found.</source>
        <translation>Nenašla sa žiadna chyba.</translation>
    </message>
    <message>
        <source>Should the dialer still not answer, check that it is powered and that the cable sits firmly in both connectors.</source>
        <translation>Ak komunikátor ani tak neodpovedá, skontrolujte, či je napájaný a či kábel pevne sedí v oboch konektoroch.</translation>
    </message>
    <message>
        <source>What keeps the cable from working, and what to do:</source>
        <translation>Čo bráni káblu fungovať a čo s tým robiť:</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CompareCommands</name>
    <message>
        <source>No such file: %1</source>
        <translation>Súbor neexistuje: %1</translation>
    </message>
    <message>
        <source>Not confirmed by the read</source>
        <translation>Nepotvrdené načítaním</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CompareMarks</name>
    <message>
        <source>Differs from %1, which holds: %2</source>
        <translation>Líši sa od porovnávanej konfigurácie (%1), kde je: %2</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::DifferencesWindow</name>
    <message>
        <source>Differences with %1</source>
        <translation>Rozdiely: %1</translation>
    </message>
    <message>
        <source>The form holds the same as %1.</source>
        <translation>Formulár obsahuje to isté ako porovnávaná konfigurácia (%1).</translation>
    </message>
    <message>
        <source>1 field of the form differs from %1; it is marked in the form with a frame and ≠.</source>
        <translation>1 pole formulára sa líši od porovnávanej konfigurácie (%1); vo formulári je označené rámčekom a ≠.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of the form differ from %1; they are marked in the form with a frame and ≠.</source>
        <translation>
            <numerusform>%n pole formulára sa líši od porovnávanej konfigurácie (%1); vo formulári je označené rámčekom a ≠.</numerusform>
            <numerusform>%n polia formulára sa líšia od porovnávanej konfigurácie (%1); vo formulári sú označené rámčekom a ≠.</numerusform>
            <numerusform>%n polí formulára sa líši od porovnávanej konfigurácie (%1); vo formulári sú označené rámčekom a ≠.</numerusform>
        </translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>In the form</source>
        <translation>Vo formulári</translation>
    </message>
    <message>
        <source>Last changed by</source>
        <translation>Naposledy zmenil</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of the form differ from %1.</source>
        <translation>
            <numerusform>%n pole formulára sa líši od porovnávanej konfigurácie (%1).</numerusform>
            <numerusform>%n polia formulára sa líšia od porovnávanej konfigurácie (%1).</numerusform>
            <numerusform>%n polí formulára sa líši od porovnávanej konfigurácie (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvel::ui::DocumentCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Späť: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Znova: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znova</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Otvorenie %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazanie</translation>
    </message>
    <message>
        <source>The form holds changes that are in no file.</source>
        <translation>Formulár obsahuje zmeny, ktoré nie sú v žiadnom súbore.</translation>
    </message>
    <message>
        <source>The form holds changes not saved to %1.</source>
        <translation>Formulár obsahuje zmeny neuložené do %1.</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>Súbor neexistuje: %1</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ExportPath</name>
    <message>
        <source>Table (*.csv *.xlsx)</source>
        <translation>Tabuľka (*.csv *.xlsx)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabuľka CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Zošit Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::HistoryCommands</name>
    <message>
        <source>Open snapshot %1</source>
        <translation>Otvorenie záznamu %1</translation>
    </message>
    <message>
        <source>Send the snapshot %1 to the dialer on %2?

It replaces the whole configuration the dialer holds.</source>
        <translation>Odoslať záznam %1 do komunikátora cez %2?

Nahradí celú konfiguráciu, ktorú komunikátor obsahuje.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::HistoryWindow</name>
    <message>
        <source>Read, before a send</source>
        <translation>Načítané pred odoslaním</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Načítané</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Odoslané</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>overené</translation>
    </message>
    <message>
        <source>holds other values</source>
        <translation>obsahuje iné hodnoty</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>nepotvrdené</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>kontrola zlyhala</translation>
    </message>
    <message>
        <source>History of transfers</source>
        <translation>História prenosov</translation>
    </message>
    <message>
        <source>Filter: port, file name, note, date ...</source>
        <translation>Filter: port, názov súboru, poznámka, dátum ...</translation>
    </message>
    <message>
        <source>Filter the snapshots</source>
        <translation>Filtrovať záznamy</translation>
    </message>
    <message>
        <source>Snapshots, newest first</source>
        <translation>Záznamy, najnovšie prvé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Smer</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>&amp;Open in the form</source>
        <translation>&amp;Otvoriť vo formulári</translation>
    </message>
    <message>
        <source>&amp;Compare with the form</source>
        <translation>&amp;Porovnať s formulárom</translation>
    </message>
    <message>
        <source>S&amp;end again...</source>
        <translation>O&amp;doslať znova...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Uložiť &amp;ako...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Odst&amp;rániť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>read</source>
        <translation>načítaný</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>odoslaný</translation>
    </message>
    <message>
        <source>%1 %2 on %3</source>
        <translation>%1 %2 cez %3</translation>
    </message>
    <message>
        <source>UTC %1, id %2</source>
        <translation>UTC %1, id %2</translation>
    </message>
    <message>
        <source>Double-click to write a note</source>
        <translation>Dvojklikom napíšete poznámku</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entr(y/ies) of the history could not be read and are not listed.</source>
        <translation>
            <numerusform>%n poškodený záznam histórie sa nedal prečítať a nie je v zozname.</numerusform>
            <numerusform>%n poškodené záznamy histórie sa nedali prečítať a nie sú v zozname.</numerusform>
            <numerusform>%n poškodených záznamov histórie sa nedalo prečítať a nie sú v zozname.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the snapshot %1 from the history?</source>
        <translation>Odstrániť záznam %1 z histórie?</translation>
    </message>
    <message>
        <source>Show the snapshots of the site</source>
        <translation>Zobraziť záznamy objektu</translation>
    </message>
    <message>
        <source>Only the transfers of one site of the library</source>
        <translation>Len prenosy jedného objektu z knižnice</translation>
    </message>
    <message>
        <source>All sites</source>
        <translation>Všetky objekty</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Show the snapshots of the technician</source>
        <translation>Zobraziť záznamy technika</translation>
    </message>
    <message>
        <source>Only the transfers one technician made</source>
        <translation>Len prenosy, ktoré urobil jeden technik</translation>
    </message>
    <message>
        <source>All technicians</source>
        <translation>Všetci technici</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>na počítači %1</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportovať...</translation>
    </message>
    <message>
        <source>The transfers shown, as a table for the office (CSV or Excel)</source>
        <translation>Zobrazené prenosy ako tabuľka pre kanceláriu (CSV alebo Excel)</translation>
    </message>
    <message>
        <source>transfers.csv</source>
        <translation>prenosy.csv</translation>
    </message>
    <message>
        <source>A report is written as a .csv or an .xlsx file.</source>
        <translation>Prehľad sa zapisuje do súboru .csv alebo .xlsx.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::LastChanged</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (%2), %3</source>
        <translation>%1 (%2), %3</translation>
    </message>
    <message>
        <source>not changed since %1</source>
        <translation>nezmenené od %1</translation>
    </message>
    <message>
        <source>last saved by %1</source>
        <translation>naposledy uložil %1</translation>
    </message>
    <message>
        <source>before this record was kept</source>
        <translation>pred zavedením tohto záznamu</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otvoriť...</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Posledné súbory</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Uložiť &amp;ako...</translation>
    </message>
    <message>
        <source>&amp;Export sheet...</source>
        <translation>&amp;Exportovať list...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tlačiť...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znova</translation>
    </message>
    <message>
        <source>&amp;Compare with...</source>
        <translation>&amp;Porovnať s...</translation>
    </message>
    <message>
        <source>Clear &amp;marks</source>
        <translation>Zr&amp;ušiť značky</translation>
    </message>
    <message>
        <source>C&amp;lear form</source>
        <translation>&amp;Vymazať formulár</translation>
    </message>
    <message>
        <source>&amp;Dialer</source>
        <translation>&amp;Komunikátor</translation>
    </message>
    <message>
        <source>S&amp;end to dialer</source>
        <translation>O&amp;doslať do komunikátora</translation>
    </message>
    <message>
        <source>&amp;Read from dialer</source>
        <translation>&amp;Načítať z komunikátora</translation>
    </message>
    <message>
        <source>&amp;Test connection</source>
        <translation>&amp;Test spojenia</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;História...</translation>
    </message>
    <message>
        <source>&amp;Port path...</source>
        <translation>&amp;Cesta k portu...</translation>
    </message>
    <message>
        <source>&amp;Check the cable...</source>
        <translation>Skontrolovať &amp;kábel...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::MergeVersionsDialog</name>
    <message>
        <source>Merge versions of %1</source>
        <translation>Zlúčiť verzie objektu %1</translation>
    </message>
    <message>
        <source>Both versions hold the same values; Merge puts the other version away.</source>
        <translation>Obe verzie majú rovnaké hodnoty; Zlúčiť odloží druhú verziu.</translation>
    </message>
    <message numerus="yes">
        <source>The two versions differ in %n field(s). Tick a row to take that version&apos;s value; the others keep this version&apos;s. Merge saves the site and puts the other version into deleted/.</source>
        <translation>
            <numerusform>Verzie sa líšia v %n poli. Zaškrtnite riadok, ak chcete hodnotu druhej verzie; ostatné si nechajú hodnotu tejto verzie. Zlúčiť uloží objekt a druhú verziu presunie do deleted/.</numerusform>
            <numerusform>Verzie sa líšia v %n poliach. Zaškrtnite riadok, ak chcete hodnotu druhej verzie; ostatné si nechajú hodnotu tejto verzie. Zlúčiť uloží objekt a druhú verziu presunie do deleted/.</numerusform>
            <numerusform>Verzie sa líšia v %n poliach. Zaškrtnite riadok, ak chcete hodnotu druhej verzie; ostatné si nechajú hodnotu tejto verzie. Zlúčiť uloží objekt a druhú verziu presunie do deleted/.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields in which the versions differ</source>
        <translation>Polia, v ktorých sa verzie líšia</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>This version
%1</source>
        <translation>Táto verzia
%1</translation>
    </message>
    <message>
        <source>That version
%1</source>
        <translation>Druhá verzia
%1</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Zlúčiť</translation>
    </message>
    <message>
        <source>Merge versions of %1 (version %2 of %3)</source>
        <translation>Zlúčiť verzie objektu %1 (verzia %2 z %3)</translation>
    </message>
    <message>
        <source>Other version %1 of %2; the site holds the merges before it.</source>
        <translation>Ďalšia verzia %1 z %2; objekt už obsahuje zlúčenia pred ňou.</translation>
    </message>
    <message>
        <source>Other version %1 of %2.</source>
        <translation>Ďalšia verzia %1 z %2.</translation>
    </message>
    <message>
        <source>Under each value: who changed it in that version, and when.</source>
        <translation>Pod každou hodnotou: kto ju v tej verzii zmenil a kedy.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::NewSiteDialog</name>
    <message>
        <source>New site</source>
        <translation>Nový objekt</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>Názov objektu</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Zákazník</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Názov:</translation>
    </message>
    <message>
        <source>&amp;Customer:</source>
        <translation>&amp;Zákazník:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresa:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>&amp;Poznámky:</translation>
    </message>
    <message>
        <source>The library holds a site of this name already.</source>
        <translation>Knižnica už obsahuje objekt s týmto názvom.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::NumberField</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Zvýšiť</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Z&amp;nížiť</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PageControl</name>
    <message>
        <source>%1, holds differences</source>
        <translation>%1, obsahuje rozdiely</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Stránky</translation>
    </message>
    <message>
        <source>Pages of %1</source>
        <translation>Stránky: %1</translation>
    </message>
    <message>
        <source>%1, holds fields not confirmed by the read</source>
        <translation>%1, obsahuje polia nepotvrdené načítaním</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PortCommands</name>
    <message>
        <source>Port path</source>
        <translation>Cesta k portu</translation>
    </message>
    <message>
        <source>The port&apos;s path (/dev/serial/by-id/..., /dev/pts/3):</source>
        <translation>Cesta k portu (/dev/serial/by-id/..., /dev/pts/3):</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PortSelector</name>
    <message>
        <source>%1 (unplugged)</source>
        <translation>%1 (odpojený)</translation>
    </message>
    <message>
        <source>Choose the port</source>
        <translation>Vyberte port</translation>
    </message>
    <message>
        <source>No port is chosen: several ports could be the dialer&apos;s cable.</source>
        <translation>Nie je vybraný port: kábel komunikátora môže byť na viacerých portoch.</translation>
    </message>
    <message>
        <source>Choose the port the cable is plugged into.</source>
        <translation>Vyberte port, ku ktorému je kábel pripojený.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ReadBackOption</name>
    <message>
        <source>Read back and compare after sending</source>
        <translation>Po odoslaní načítať späť a porovnať</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::RecoveryCommands</name>
    <message>
        <source>Restore the recovered form</source>
        <translation>Obnovenie zachráneného formulára</translation>
    </message>
    <message>
        <source>%1 was changed since the recovered form was last opened or saved there.

Overwrite it with the recovered form?</source>
        <translation>%1 sa zmenil, odkedy bol zachránený formulár naposledy otvorený alebo uložený tam.

Prepísať ho zachráneným formulárom?</translation>
    </message>
    <message>
        <source>Recovered form</source>
        <translation>Zachránený formulár</translation>
    </message>
    <message>
        <source>The program stopped before this form was saved. It was last changed on %1.</source>
        <translation>Program sa ukončil skôr, než sa tento formulár uložil. Naposledy sa zmenil %1.</translation>
    </message>
    <message>
        <source>It belongs to no file.</source>
        <translation>Nepatrí k žiadnemu súboru.</translation>
    </message>
    <message>
        <source>Its file: %1</source>
        <translation>Jeho súbor: %1</translation>
    </message>
    <message>
        <source>The file has changed since.</source>
        <translation>Súbor sa odvtedy zmenil.</translation>
    </message>
    <message>
        <source>the empty form</source>
        <translation>prázdny formulár</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Obnoviť</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Zahodiť</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Neskôr</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SettingsCommands</name>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Nas&amp;tavenia</translation>
    </message>
    <message>
        <source>&amp;Code page of texts</source>
        <translation>&amp;Kódová stránka textov</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Jazyk systému</translation>
    </message>
    <message>
        <source>The language changes when the program starts again.</source>
        <translation>Jazyk sa zmení po ďalšom spustení programu.</translation>
    </message>
    <message>
        <source>&amp;Technician...</source>
        <translation>&amp;Technik...</translation>
    </message>
    <message>
        <source>&amp;History folder...</source>
        <translation>Priečinok &amp;histórie...</translation>
    </message>
    <message>
        <source>History folder</source>
        <translation>Priečinok histórie</translation>
    </message>
    <message>
        <source>TARVEL_HISTORY_DIR is set, so the history stays in %1 while it is; %2 is kept for the starts without it.</source>
        <translation>TARVEL_HISTORY_DIR je nastavená, preto história zostáva v %1, kým je nastavená; %2 sa uchová pre spustenia bez nej.</translation>
    </message>
    <message>
        <source>The history is kept in %1 from now on; the snapshots kept so far stay in %2.</source>
        <translation>História sa odteraz ukladá do %1; doteraz uložené záznamy zostávajú v %2.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SheetCommands</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nedá sa zapísať do %1</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Konfiguračný list</translation>
    </message>
    <message>
        <source>Configuration sheet %1</source>
        <translation>Konfiguračný list %1</translation>
    </message>
    <message>
        <source>Print sheet</source>
        <translation>Tlač listu</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SiteCommands</name>
    <message>
        <source>Apply template</source>
        <translation>Použitie šablóny</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Šablóna:</translation>
    </message>
    <message>
        <source>S&amp;ites...</source>
        <translation>Ob&amp;jekty...</translation>
    </message>
    <message>
        <source>Save as &amp;template...</source>
        <translation>Uložiť ako ša&amp;blónu...</translation>
    </message>
    <message>
        <source>Apply &amp;template...</source>
        <translation>Použiť ša&amp;blónu...</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened here.

Overwrite it with the form? No leaves it and compares the form with it.</source>
        <translation>%1 zmenil iný program, odkedy bol otvorený tu.

Prepísať ho formulárom? Nie ho ponechá a porovná s ním formulár.</translation>
    </message>
    <message>
        <source>The site library holds no template yet: File &gt; Save as template... makes one from the form. Templates are kept in %1.</source>
        <translation>Knižnica objektov zatiaľ neobsahuje žiadnu šablónu: Súbor &gt; Uložiť ako šablónu... ju vytvorí z formulára. Šablóny sú uložené v %1.</translation>
    </message>
    <message>
        <source>Apply template %1</source>
        <translation>Použitie šablóny %1</translation>
    </message>
    <message>
        <source>The site %1 was changed by another program while its preview was open, so the template was not applied to it. Its file is as that program saved it; update it again to see the template&apos;s changes over it.</source>
        <translation>Objekt %1 zmenil iný program, kým bol otvorený jeho náhľad, preto sa naň šablóna nepoužila. Jeho súbor je taký, ako ho ten program uložil; aktualizujte ho znova, aby ste videli zmeny šablóny voči nemu.</translation>
    </message>
    <message>
        <source>Compare with site</source>
        <translation>Porovnať s objektom</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>Compare with s&amp;ite...</source>
        <translation>Porovnať s &amp;objektom...</translation>
    </message>
    <message>
        <source>The site library holds no site yet: File &gt; Sites... makes one from the form.</source>
        <translation>Knižnica objektov ešte nemá žiadny objekt: Súbor &gt; Objekty... ho vytvorí z formulára.</translation>
    </message>
    <message>
        <source>site %1</source>
        <translation>objekt %1</translation>
    </message>
    <message>
        <source>site %1, saved by %2 on %3</source>
        <translation>objekt %1, uložil %2 na počítači %3</translation>
    </message>
    <message>
        <source>%1 has %2 open on %3 (still there at %4).

Take it over? No opens it read-only: Save will not write it.</source>
        <translation>%1 má %2 otvorené na počítači %3 (ešte o %4).

Prevziať? Nie ho otvorí len na čítanie: Uložiť ho nezapíše.</translation>
    </message>
    <message>
        <source>%1 is open read-only: another technician edits it. Save as... keeps the form in another file.</source>
        <translation>%1 je otvorené len na čítanie: upravuje ho iný technik. Uložiť ako... uloží formulár do iného súboru.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SitesWindow</name>
    <message>
        <source>read</source>
        <translation>načítané</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>odoslané</translation>
    </message>
    <message>
        <source>, verified</source>
        <translation>, overené</translation>
    </message>
    <message>
        <source>, check failed</source>
        <translation>, kontrola zlyhala</translation>
    </message>
    <message>
        <source>Name of the site:</source>
        <translation>Názov objektu:</translation>
    </message>
    <message>
        <source>Show &amp;deleted sites</source>
        <translation>Zobraziť odstránené o&amp;bjekty</translation>
    </message>
    <message>
        <source>Sites - %1</source>
        <translation>Objekty - %1</translation>
    </message>
    <message>
        <source>Search: name, customer, address, notes ...</source>
        <translation>Hľadať: názov, zákazník, adresa, poznámky ...</translation>
    </message>
    <message>
        <source>Search the sites</source>
        <translation>Hľadať objekty</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Objekty</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Zákazník</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Šablóna</translation>
    </message>
    <message>
        <source>In line with it</source>
        <translation>Zhoduje sa s ňou</translation>
    </message>
    <message>
        <source>Last transfer</source>
        <translation>Posledný prenos</translation>
    </message>
    <message>
        <source>&amp;New site from the form...</source>
        <translation>&amp;Nový objekt z formulára...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Premenovať...</translation>
    </message>
    <message>
        <source>D&amp;uplicate...</source>
        <translation>&amp;Duplikovať...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Odst&amp;rániť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Library: %1</source>
        <translation>Knižnica: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>áno</translation>
    </message>
    <message>
        <source>template changed</source>
        <translation>šablóna sa zmenila</translation>
    </message>
    <message>
        <source>Rename site</source>
        <translation>Premenovanie objektu</translation>
    </message>
    <message>
        <source>Duplicate site</source>
        <translation>Duplikovanie objektu</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (kópia)</translation>
    </message>
    <message>
        <source>Delete the site %1? It goes into the library&apos;s deleted folder, from where it can be restored.</source>
        <translation>Odstrániť objekt %1? Presunie sa do priečinka odstránených v knižnici, odkiaľ ho možno obnoviť.</translation>
    </message>
    <message>
        <source>Update from &amp;template...</source>
        <translation>&amp;Aktualizovať zo šablóny...</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>Obno&amp;viť</translation>
    </message>
    <message>
        <source>Only sites whose template &amp;changed</source>
        <translation>Len objekty so &amp;zmenenou šablónou</translation>
    </message>
    <message>
        <source>site differs</source>
        <translation>objekt sa líši</translation>
    </message>
    <message>
        <source>template not in the library</source>
        <translation>šablóna nie je v knižnici</translation>
    </message>
    <message>
        <source>The site holds the values of its template, as it is in the library</source>
        <translation>Objekt má hodnoty svojej šablóny, ako je v knižnici</translation>
    </message>
    <message>
        <source>The template was changed since it was applied to the site</source>
        <translation>Šablóna sa zmenila, odkedy bola na objekt použitá</translation>
    </message>
    <message>
        <source>A field the template sets holds another value in the site (a row left out when it was applied, or a later change)</source>
        <translation>Pole, ktoré šablóna nastavuje, má v objekte inú hodnotu (riadok vynechaný pri použití šablóny alebo neskoršia zmena)</translation>
    </message>
    <message>
        <source>The library holds no template of that name (it was applied from a file, or removed since)</source>
        <translation>Knižnica nemá šablónu s týmto názvom (bola použitá zo súboru alebo medzitým odstránená)</translation>
    </message>
    <message>
        <source>The sites whose template was changed since it was applied to them, or where a field the template sets holds another value</source>
        <translation>Objekty, ktorých šablóna sa zmenila, odkedy bola na ne použitá, alebo v ktorých má pole nastavované šablónou inú hodnotu</translation>
    </message>
    <message>
        <source>Saved on %1, %2</source>
        <translation>Uložené na počítači %1, %2</translation>
    </message>
    <message>
        <source>Show the sites a technician saved last</source>
        <translation>Zobraziť objekty, ktoré naposledy uložil technik</translation>
    </message>
    <message>
        <source>All technicians</source>
        <translation>Všetci technici</translation>
    </message>
    <message>
        <source>Saved by</source>
        <translation>Uložil</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportovať...</translation>
    </message>
    <message>
        <source>The sites shown, as a table for the office (CSV or Excel)</source>
        <translation>Zobrazené objekty ako tabuľka pre kanceláriu (CSV alebo Excel)</translation>
    </message>
    <message>
        <source>sites.csv</source>
        <translation>objekty.csv</translation>
    </message>
    <message>
        <source>A report is written as a .csv or an .xlsx file.</source>
        <translation>Prehľad sa zapisuje do súboru .csv alebo .xlsx.</translation>
    </message>
    <message>
        <source>&amp;Merge versions...</source>
        <translation>Z&amp;lúčiť verzie...</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n version(s))</source>
        <translation>
            <numerusform>%1 (%n verzia)</numerusform>
            <numerusform>%1 (%n verzie)</numerusform>
            <numerusform>%1 (%n verzií)</numerusform>
        </translation>
    </message>
    <message>
        <source>The site was changed by another program while the preview was open, so nothing was merged; both versions are kept. Merge again to see the differences as they are now.</source>
        <translation>Objekt zmenil iný program, kým bol náhľad otvorený, preto sa nič nezlúčilo; obe verzie zostávajú. Zlúčte znova, aby ste videli rozdiely, ako sú teraz.</translation>
    </message>
    <message>
        <source>saved by %1 on %2</source>
        <translation>uložil %1 na počítači %2</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SupportCommands</name>
    <message>
        <source>Save the support report</source>
        <translation>Uložiť správu pre podporu</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Súbory zip (*.zip)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>Create a support &amp;report...</source>
        <translation>Vytvoriť &amp;správu pre podporu...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SupportReportDialog</name>
    <message>
        <source>Create a support report</source>
        <translation>Vytvoriť správu pre podporu</translation>
    </message>
    <message>
        <source>&amp;What happened? Your words go into the report:</source>
        <translation>Čo sa &amp;stalo? Váš popis pôjde do správy:</translation>
    </message>
    <message>
        <source>&amp;Include phone numbers and SMS texts as they are</source>
        <translation>&amp;Zahrnúť telefónne čísla a texty SMS tak, ako sú</translation>
    </message>
    <message>
        <source>What goes into the report (nothing is sent anywhere):</source>
        <translation>Čo pôjde do správy (nič sa nikam neposiela):</translation>
    </message>
    <message>
        <source>&amp;Save report...</source>
        <translation>&amp;Uložiť správu...</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Správu sa nepodarilo zapísať do %1: %2</translation>
    </message>
    <message>
        <source>The report was written to %1. Hand it to whoever helps you; nothing was sent anywhere.</source>
        <translation>Správa je zapísaná v %1. Odovzdajte ju tomu, kto vám pomáha; nič sa nikam neposlalo.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::TechnicianDialog</name>
    <message>
        <source>Technician</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Welcome. Who works at this computer? Every transfer, site save and batch row records the technician&apos;s name and the computer&apos;s, so that the office can tell who programmed a dialer and when. Settings &gt; Technician... changes it later.</source>
        <translation>Vitajte. Kto pracuje na tomto počítači? Každý prenos, uloženie objektu a riadok dávky zaznamená meno technika a názov počítača, aby kancelária vedela, kto a kedy programoval komunikátor. Neskôr ho zmeníte v Nastavenia &gt; Technik...</translation>
    </message>
    <message>
        <source>Every transfer, site save and batch row records this name and the computer&apos;s.</source>
        <translation>Každý prenos, uloženie objektu a riadok dávky zaznamená toto meno a názov počítača.</translation>
    </message>
    <message>
        <source>Technician&apos;s name</source>
        <translation>Meno technika</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Meno:</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::TemplateFieldsDialog</name>
    <message>
        <source>Save as template</source>
        <translation>Uloženie ako šablóny</translation>
    </message>
    <message>
        <source>Name of the template</source>
        <translation>Názov šablóny</translation>
    </message>
    <message>
        <source>For example: Company defaults</source>
        <translation>Napríklad: Predvolené hodnoty firmy</translation>
    </message>
    <message>
        <source>Fields the template sets</source>
        <translation>Polia, ktoré šablóna nastavuje</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Kľúč</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Názov:</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::TfHlavny</name>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::TransferCommands</name>
    <message>
        <source>Read from dialer</source>
        <translation>Načítanie z komunikátora</translation>
    </message>
    <message>
        <source>The dialer answered on %1 in %2 ms.</source>
        <translation>Komunikátor odpovedal cez %1 za %2 ms.</translation>
    </message>
    <message>
        <source>The transfer is done, but the history could not keep it: %1</source>
        <translation>Prenos sa dokončil, ale história ho nemohla uložiť: %1</translation>
    </message>
    <message>
        <source>Read again with more passes; should that fail too, the cable or its connector is the likely cause.</source>
        <translation>Načítajte znova s viac prechodmi; ak ani to nepomôže, príčinou je pravdepodobne kábel alebo jeho konektor.</translation>
    </message>
    <message>
        <source>Or open the read as far as it was confirmed: the form then holds the confirmed fields, the others keep their values and are marked as not confirmed. Nothing is sent or saved.</source>
        <translation>Alebo otvorte načítanie v potvrdenom rozsahu: formulár potom obsahuje potvrdené polia, ostatné si ponechajú svoje hodnoty a sú označené ako nepotvrdené. Nič sa neodošle ani neuloží.</translation>
    </message>
    <message>
        <source>Open the read as far as confirmed</source>
        <translation>Otvorenie načítania v potvrdenom rozsahu</translation>
    </message>
    <message>
        <source>... and %1 more fields</source>
        <translation>... a ďalšie polia: %1</translation>
    </message>
    <message>
        <source>Read the dialer back again now?</source>
        <translation>Načítať komunikátor znova na kontrolu teraz?</translation>
    </message>
    <message>
        <source>Check the cable now?</source>
        <translation>Skontrolovať kábel teraz?</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::VerifyReport</name>
    <message>
        <source>Read back after sending</source>
        <translation>Spätné načítanie po odoslaní</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Dialer</source>
        <translation>Komunikátor</translation>
    </message>
    <message>
        <source>All fields match: the dialer holds what the form shows.</source>
        <translation>Všetky polia sa zhodujú: komunikátor obsahuje to, čo ukazuje formulár.</translation>
    </message>
    <message>
        <source>1 field in the dialer differs from the form.</source>
        <translation>1 pole v komunikátore sa líši od formulára.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields in the dialer differ from the form.</source>
        <translation>
            <numerusform>%n pole v komunikátore sa líši od formulára.</numerusform>
            <numerusform>%n polia v komunikátore sa líšia od formulára.</numerusform>
            <numerusform>%n polí v komunikátore sa líši od formulára.</numerusform>
        </translation>
    </message>
    <message>
        <source> Send again; a field that differs again does not fit the dialer.</source>
        <translation> Odošlite znova; pole, ktoré sa bude líšiť znova, sa do komunikátora nezmestí.</translation>
    </message>
</context>
</TS>
