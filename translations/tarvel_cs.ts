<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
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
        <translation>Telefonní číslo, na které se odešle SMS při změně stavu 1. vstupu</translation>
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
        <translation>Telefonní číslo, na které se odešle SMS při změně stavu 2. vstupu</translation>
    </message>
    <message>
        <source>3rd input</source>
        <translation>3. vstup</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 3rd input</source>
        <translation>Telefonní číslo, na které se odešle SMS při změně stavu 3. vstupu</translation>
    </message>
    <message>
        <source>4th input</source>
        <translation>4. vstup</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 4th input</source>
        <translation>Telefonní číslo, na které se odešle SMS při změně stavu 4. vstupu</translation>
    </message>
    <message>
        <source>activated</source>
        <translation>aktivace</translation>
    </message>
    <message>
        <source>Text message sended when 1st input will be activated</source>
        <translation>Text SMS odeslaný při aktivaci 1. vstupu</translation>
    </message>
    <message>
        <source>Text message sended when 2nd input will be activated</source>
        <translation>Text SMS odeslaný při aktivaci 2. vstupu</translation>
    </message>
    <message>
        <source>Text message sended when 3rd input will be activated</source>
        <translation>Text SMS odeslaný při aktivaci 3. vstupu</translation>
    </message>
    <message>
        <source>Text message sended when 4th input will be activated</source>
        <translation>Text SMS odeslaný při aktivaci 4. vstupu</translation>
    </message>
    <message>
        <source>deactivated</source>
        <translation>deaktivace</translation>
    </message>
    <message>
        <source>Text message sended when 1st input will be deactivated</source>
        <translation>Text SMS odeslaný při deaktivaci 1. vstupu</translation>
    </message>
    <message>
        <source>Text message sended when 2nd input will be deactivated</source>
        <translation>Text SMS odeslaný při deaktivaci 2. vstupu</translation>
    </message>
    <message>
        <source>Text message sended when 3rd input will be deactivated</source>
        <translation>Text SMS odeslaný při deaktivaci 3. vstupu</translation>
    </message>
    <message>
        <source>Text message sended when 4th input will be deactivated</source>
        <translation>Text SMS odeslaný při deaktivaci 4. vstupu</translation>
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
        <translation>Text SMS, který sepne výstupní relé</translation>
    </message>
    <message>
        <source>EGS</source>
        <translation>EGS</translation>
    </message>
    <message>
        <source>Text messages which will armed dialer in EGS mode</source>
        <translation>Text SMS, který zastřeží komunikátor v režimu EGS</translation>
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
        <translation>Text SMS, který rozepne výstupní relé</translation>
    </message>
    <message>
        <source>Text messages which will disarmed dialer in EGS mode</source>
        <translation>Text SMS, který odstřeží komunikátor v režimu EGS</translation>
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
        <translation>Telefonní čísla, na která se odešle SMS se stavem GSM komunikátoru</translation>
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
        <translation>Telefonní čísla pro vzdálený odposlech</translation>
    </message>
    <message>
        <source>Phone numbers which will control the output relay</source>
        <translation>Telefonní čísla, která ovládají výstupní relé</translation>
    </message>
    <message>
        <source>Phone numbers which will control the GSM dialer in EGS mode</source>
        <translation>Telefonní čísla, která ovládají GSM komunikátor v režimu EGS</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 1st input will be activated</source>
        <translation>Telefonní čísla, kterým se při aktivaci 1. vstupu přehraje hlasová zpráva</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 2nd input will be activated</source>
        <translation>Telefonní čísla, kterým se při aktivaci 2. vstupu přehraje hlasová zpráva</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 3rd input will be activated</source>
        <translation>Telefonní čísla, kterým se při aktivaci 3. vstupu přehraje hlasová zpráva</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 4th input will be activated</source>
        <translation>Telefonní čísla, kterým se při aktivaci 4. vstupu přehraje hlasová zpráva</translation>
    </message>
    <message>
        <source>Send every</source>
        <translation>Posílat každých</translation>
    </message>
    <message>
        <source>(days)</source>
        <translation>(dní)</translation>
    </message>
    <message>
        <source>Interval of automatic sending messages about GSM dialer status in days</source>
        <translation>Interval automatického odesílání zpráv o stavu GSM komunikátoru ve dnech</translation>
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
        <translation>Čas automatického odeslání zprávy o stavu GSM komunikátoru</translation>
    </message>
    <message>
        <source>Warnung auf</source>
        <translation>Varování při</translation>
    </message>
    <message>
        <source>den Kredit unter</source>
        <translation>kreditu pod</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Output set time (sec.)</source>
        <translation>Doba sepnutí výstupu (s)</translation>
    </message>
    <message>
        <source>Output relay set time in seconds, max. 255 (0=bistable mode)</source>
        <translation>Doba sepnutí výstupního relé v sekundách, max. 255 (0 = bistabilní režim)</translation>
    </message>
    <message>
        <source>1st phone number of central security control console</source>
        <translation>1. telefonní číslo pultu centralizované ochrany</translation>
    </message>
    <message>
        <source>2nd phone number of central security control console</source>
        <translation>2. telefonní číslo pultu centralizované ochrany</translation>
    </message>
    <message>
        <source>Objekt Code:</source>
        <translation>Kód objektu:</translation>
    </message>
    <message>
        <source>Object code sended to central security control console</source>
        <translation>Kód objektu odesílaný na pult centralizované ochrany</translation>
    </message>
    <message>
        <source>Event code - input activation  </source>
        <translation>Kód události – aktivace vstupu  </translation>
    </message>
    <message>
        <source>Event code - input deactivation</source>
        <translation>Kód události – deaktivace vstupu</translation>
    </message>
    <message>
        <source> Service codes                           </source>
        <translation> Servisní kódy                           </translation>
    </message>
    <message>
        <source>Power failure</source>
        <translation>Výpadek napájení</translation>
    </message>
    <message>
        <source>Code sended to central security control console during main power failure</source>
        <translation>Kód odesílaný na pult centralizované ochrany při výpadku síťového napájení</translation>
    </message>
    <message>
        <source>Restoring power</source>
        <translation>Obnova napájení</translation>
    </message>
    <message>
        <source>Code sended to central security control console during restoration of main power</source>
        <translation>Kód odesílaný na pult centralizované ochrany při obnovení síťového napájení</translation>
    </message>
    <message>
        <source>Automat. Test</source>
        <translation>Automat. test</translation>
    </message>
    <message>
        <source>Code sended to central security control console during automatic test of connection</source>
        <translation>Kód odesílaný na pult centralizované ochrany při automatickém testu spojení</translation>
    </message>
    <message>
        <source>Armed</source>
        <translation>Zastřeženo</translation>
    </message>
    <message>
        <source>Code sended to central security control console by setting up to the guarding mode(only in EGS mode)</source>
        <translation>Kód odesílaný na pult centralizované ochrany při zastřežení (jen v režimu EGS)</translation>
    </message>
    <message>
        <source>Disarmed</source>
        <translation>Odstřeženo</translation>
    </message>
    <message>
        <source>Code sended to central security control console by switching off to the guarding mode (only in EGS mode)</source>
        <translation>Kód odesílaný na pult centralizované ochrany při odstřežení (jen v režimu EGS)</translation>
    </message>
    <message>
        <source>Input type                                </source>
        <translation>Typ vstupu                                </translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Normálně otevřený</translation>
    </message>
    <message>
        <source>Optional input type normal open/normal close</source>
        <translation>Volitelný typ vstupu: normálně otevřený/normálně zavřený</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Normálně zavřený</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Read data from dialer</source>
        <translation>Načtení dat z komunikátoru</translation>
    </message>
    <message>
        <source>Send data to dialer</source>
        <translation>Odeslání dat do komunikátoru</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Test spojení</translation>
    </message>
    <message>
        <source>Pass %1 of at most %2: 1 field not yet confirmed</source>
        <translation>Průchod %1 z nejvýše %2: 1 pole ještě není potvrzeno</translation>
    </message>
    <message numerus="yes">
        <source>Pass %1 of at most %2: %n fields not yet confirmed</source>
        <translation>
            <numerusform>Průchod %1 z nejvýše %2: %n pole ještě není potvrzeno</numerusform>
            <numerusform>Průchod %1 z nejvýše %2: %n pole ještě nejsou potvrzena</numerusform>
            <numerusform>Průchod %1 z nejvýše %2: %n polí ještě není potvrzeno</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FailedRead</name>
    <message>
        <source>&amp;Open as far as confirmed</source>
        <translation>&amp;Otevřít v potvrzeném rozsahu</translation>
    </message>
    <message>
        <source>Read again with &amp;more passes</source>
        <translation>Načíst znovu s &amp;více průchody</translation>
    </message>
    <message>
        <source>1 field of this form was not confirmed by the read: it still holds the form&apos;s earlier value, which the dialer may not hold.</source>
        <translation>1 pole tohoto formuláře čtení nepotvrdilo: stále obsahuje dřívější hodnotu formuláře, kterou komunikátor nemusí mít.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of this form were not confirmed by the read: they still hold the form&apos;s earlier values, which the dialer may not hold.</source>
        <translation>
            <numerusform>%n pole tohoto formuláře čtení nepotvrdilo: stále obsahuje dřívější hodnotu formuláře, kterou komunikátor nemusí mít.</numerusform>
            <numerusform>%n pole tohoto formuláře čtení nepotvrdilo: stále obsahují dřívější hodnoty formuláře, které komunikátor nemusí mít.</numerusform>
            <numerusform>%n polí tohoto formuláře čtení nepotvrdilo: stále obsahují dřívější hodnoty formuláře, které komunikátor nemusí mít.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the form all the same?</source>
        <translation>Přesto formulář uložit?</translation>
    </message>
    <message>
        <source>Send the form to the dialer all the same?</source>
        <translation>Přesto formulář odeslat do komunikátoru?</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Tarvel files(*.tvl);;All files (*.*)</source>
        <translation>Soubory Tarvel (*.tvl);;Všechny soubory (*.*)</translation>
    </message>
</context>
<context>
    <name>FormLook</name>
    <message>
        <source> Ph. num. for SMS </source>
        <translation> Tel. čísla pro SMS </translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status inputs</source>
        <translation>Telefonní čísla, na která se odešle SMS při změně stavu vstupů</translation>
    </message>
    <message>
        <source> Ph. num. for voice messages </source>
        <translation> Tel. čísla pro hlas. zprávy </translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages</source>
        <translation>Telefonní čísla, kterým se přehraje hlasová zpráva</translation>
    </message>
    <message>
        <source> Ph. numbers for controlling </source>
        <translation> Tel. čísla pro ovládání </translation>
    </message>
    <message>
        <source>Berechtigte Nummern zur Fernsteuerung das Relais und das Wählgerät im EGS mode</source>
        <translation>Oprávněná čísla pro dálkové ovládání relé a komunikátoru v režimu EGS</translation>
    </message>
    <message>
        <source> Ph. numbers for status SMS  </source>
        <translation> Tel. čísla pro stavové SMS  </translation>
    </message>
    <message>
        <source>Phone number to which will be sent SMS with the status of GSM dialer</source>
        <translation>Telefonní čísla, na která se odešle SMS se stavem GSM komunikátoru</translation>
    </message>
    <message>
        <source> Ph. num for remote hearing </source>
        <translation> Tel. čísla pro odposlech </translation>
    </message>
    <message>
        <source>Phone numbers used for remote tapping / hearing</source>
        <translation>Telefonní čísla pro vzdálený odposlech</translation>
    </message>
    <message>
        <source>Central security control console</source>
        <translation>Pult centralizované ochrany</translation>
    </message>
    <message>
        <source>EGS</source>
        <translation>EGS</translation>
    </message>
    <message>
        <source> Text SMS when input </source>
        <translation> Text SMS při vstupu </translation>
    </message>
    <message>
        <source>Text SMS which will be sent when changing status inputs</source>
        <translation>Text SMS, který se odešle při změně stavu vstupů</translation>
    </message>
    <message>
        <source> SMS for controlling </source>
        <translation> SMS pro ovládání </translation>
    </message>
    <message>
        <source>Text messages which will control the output relay and GSM dialer in EGS mode</source>
        <translation>Texty SMS, které ovládají výstupní relé a GSM komunikátor v režimu EGS</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Saves the configuration data to the hard drive (Alt+S)</source>
        <translation>Uloží konfiguraci na disk (Alt+U)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>Load saved configuration data from the hard drive to the form (Alt+O)</source>
        <translation>Načte uloženou konfiguraci z disku do formuláře (Alt+O)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Načíst</translation>
    </message>
    <message>
        <source>Read configuration data from dialer (Alt + R)</source>
        <translation>Načte konfiguraci z komunikátoru (Alt+N)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vymazat</translation>
    </message>
    <message>
        <source>Clear programming form (Alt+L)</source>
        <translation>Vymaže programovací formulář (Alt+V)</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>O&amp;deslat</translation>
    </message>
    <message>
        <source>Sends configuration data to the GSM dialer (Alt+E)</source>
        <translation>Odešle konfiguraci do GSM komunikátoru (Alt+D)</translation>
    </message>
    <message>
        <source>Power failure codes, restoration of power and automatic test of connection</source>
        <translation>Kódy výpadku a obnovy napájení a automatického testu spojení</translation>
    </message>
    <message>
        <source>Programmer for Tarvel</source>
        <translation>Programátor pro Tarvel</translation>
    </message>
    <message>
        <source>Port, used for connecting GSM dialer programming cable</source>
        <translation>Port, ke kterému je připojen programovací kabel GSM komunikátoru</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Waiting for answer...</source>
        <translation>Čeká se na odpověď...</translation>
    </message>
    <message>
        <source>Sending data to dialer...</source>
        <translation>Odesílají se data do komunikátoru...</translation>
    </message>
    <message>
        <source>Reading data from dialer... </source>
        <translation>Načítají se data z komunikátoru... </translation>
    </message>
    <message>
        <source>Writing not completed!</source>
        <translation>Zápis nebyl dokončen!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The dialer now holds part of the old and part of the new configuration and must be sent again.</source>
        <translation>Komunikátor nyní obsahuje část staré a část nové konfigurace a je třeba ji odeslat znovu.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Zrušeno.</translation>
    </message>
    <message>
        <source>The dialer did not answer.</source>
        <translation>Komunikátor neodpověděl.</translation>
    </message>
    <message>
        <source>The dialer does not confirm record %1 of %2.</source>
        <translation>Komunikátor nepotvrzuje záznam %1 z %2.</translation>
    </message>
    <message>
        <source>The dialer stopped answering at record %1 of %2.</source>
        <translation>Komunikátor přestal odpovídat u záznamu %1 z %2.</translation>
    </message>
    <message>
        <source>The dialer stopped answering after %1 of %2 records, so nothing was read.</source>
        <translation>Komunikátor přestal odpovídat po %1 z %2 záznamů, proto se nic nenačetlo.</translation>
    </message>
    <message>
        <source>The dialer&apos;s answers came out of step after a stray byte on the line, so nothing was read. Read again.</source>
        <translation>Odpovědi komunikátoru se po zbloudilém bajtu na lince rozešly, proto se nic nenačetlo. Načtěte znovu.</translation>
    </message>
    <message>
        <source>The connection to the dialer was lost.</source>
        <translation>Spojení s komunikátorem se přerušilo.</translation>
    </message>
    <message>
        <source>Check the cable and that the dialer is powered.</source>
        <translation>Zkontrolujte kabel a napájení komunikátoru.</translation>
    </message>
    <message>
        <source>Check that the cable is plugged in and that the right port is chosen.</source>
        <translation>Zkontrolujte, zda je kabel zapojen a zda je vybrán správný port.</translation>
    </message>
    <message>
        <source>Correct the field and send again.</source>
        <translation>Opravte pole a odešlete znovu.</translation>
    </message>
    <message>
        <source>The cable or its connector is the likely cause: check them and read again.</source>
        <translation>Příčinou je pravděpodobně kabel nebo jeho konektor: zkontrolujte je a načtěte znovu.</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation>Načítá se ...</translation>
    </message>
    <message>
        <source>Sending ...</source>
        <translation>Odesílá se ...</translation>
    </message>
    <message>
        <source>Specified device not found (%1).</source>
        <translation>Zadané zařízení nebylo nalezeno (%1).</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <translation>Nelze otevřít %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nelze zapisovat do %1</translation>
    </message>
    <message>
        <source>%1 is not a configuration file</source>
        <translation>%1 není konfigurační soubor</translation>
    </message>
    <message>
        <source>Unable to write to %1, nor to a new file beside it or in the temporary folder</source>
        <translation>Nelze zapisovat do %1 ani do nového souboru vedle něj nebo v dočasné složce</translation>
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
        <translation>Port používá %1; zavřete jej a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Another program is using the port, probably ModemManager, which takes USB serial adapters; %1</source>
        <translation>Port používá jiný program, pravděpodobně ModemManager, který zabírá sériové adaptéry USB; %1</translation>
    </message>
    <message>
        <source>Another program is using the port; close it and try again.</source>
        <translation>Port používá jiný program; zavřete jej a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Only %1 may use the device.</source>
        <translation>Zařízení smí používat jen %1.</translation>
    </message>
    <message>
        <source>You are in the group %1, which may use the device, but this session started before you joined it: log out and in again.</source>
        <translation>Jste ve skupině %1, která smí zařízení používat, ale tato relace začala dřív, než jste do ní vstoupili: odhlaste se a znovu se přihlaste.</translation>
    </message>
    <message>
        <source>The device belongs to the group %1: join it with &apos;sudo usermod -aG %1 %2&apos;, then log out and in again.</source>
        <translation>Zařízení patří skupině %1: přidejte se do ní příkazem &apos;sudo usermod -aG %1 %2&apos;, pak se odhlaste a znovu se přihlaste.</translation>
    </message>
    <message>
        <source>&apos;sudo systemctl stop ModemManager&apos; makes it leave the port alone.</source>
        <translation>Příkaz &apos;sudo systemctl stop ModemManager&apos; jej přiměje nechat port být.</translation>
    </message>
    <message>
        <source>The cable was unplugged, or the port has gone: plug the cable in and choose its port again.</source>
        <translation>Kabel byl odpojen nebo port zmizel: zapojte kabel a znovu vyberte jeho port.</translation>
    </message>
    <message>
        <source>Can&apos;t open specified device %1 (Error %2, %3)</source>
        <translation>Zadané zařízení %1 nelze otevřít (chyba %2, %3)</translation>
    </message>
    <message>
        <source>Write error (%1), %2</source>
        <translation>Chyba zápisu (%1), %2</translation>
    </message>
    <message>
        <source>Stopped before the send.</source>
        <translation>Zastaveno před odesláním.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zastaveno.</translation>
    </message>
    <message>
        <source>No row left.</source>
        <translation>Nezbyl žádný řádek.</translation>
    </message>
    <message>
        <source>Waiting for a dialer.</source>
        <translation>Čeká se na komunikátor.</translation>
    </message>
    <message>
        <source>Sending row %1.</source>
        <translation>Odesílá se řádek %1.</translation>
    </message>
    <message>
        <source>Reading row %1 back.</source>
        <translation>Zpětně se načítá řádek %1.</translation>
    </message>
    <message>
        <source>The read-back did not start: %1</source>
        <translation>Zpětné načtení nezačalo: %1</translation>
    </message>
    <message>
        <source>The dialer holds other values than were sent in 1 field.</source>
        <translation>Komunikátor má v 1 poli jiné hodnoty, než byly odeslány.</translation>
    </message>
    <message>
        <source>The dialer holds other values than were sent in %1 fields.</source>
        <translation>Komunikátor má v %1 polích jiné hodnoty, než byly odeslány.</translation>
    </message>
    <message>
        <source>The configuration was sent, but the read-back could not confirm it: %1</source>
        <translation>Konfigurace byla odeslána, ale zpětné načtení ji nemohlo potvrdit: %1</translation>
    </message>
    <message>
        <source>Row %1 done; unplug the dialer.</source>
        <translation>Řádek %1 je hotový; odpojte komunikátor.</translation>
    </message>
    <message>
        <source>Row %1 not done: %2</source>
        <translation>Řádek %1 není hotový: %2</translation>
    </message>
    <message>
        <source>Row %1 not done: %2 Unplug the dialer.</source>
        <translation>Řádek %1 není hotový: %2 Odpojte komunikátor.</translation>
    </message>
    <message>
        <source>No snapshot %1 in the history</source>
        <translation>V historii není záznam %1</translation>
    </message>
    <message>
        <source>History entry %1 is damaged: %2</source>
        <translation>Záznam historie %1 je poškozený: %2</translation>
    </message>
    <message>
        <source>its record is a link</source>
        <translation>jeho záznam je odkaz</translation>
    </message>
    <message>
        <source>it names another id</source>
        <translation>uvádí jiný identifikátor</translation>
    </message>
    <message>
        <source>its configuration file is missing</source>
        <translation>chybí jeho konfigurační soubor</translation>
    </message>
    <message>
        <source>its configuration file is a link</source>
        <translation>jeho konfigurační soubor je odkaz</translation>
    </message>
    <message>
        <source>its configuration file cannot be read</source>
        <translation>jeho konfigurační soubor nelze přečíst</translation>
    </message>
    <message>
        <source>its configuration file is not a configuration file</source>
        <translation>jeho konfigurační soubor není konfigurační soubor</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n odpověď</numerusform>
            <numerusform>%n odpovědi</numerusform>
            <numerusform>%n odpovědí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass %n answers of the dialer that named no field did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Po jednom neověřeném průchodu %n odpověď komunikátoru bez označení pole nepřišla celá, proto se nic nenačetlo.</numerusform>
            <numerusform>Po jednom neověřeném průchodu %n odpovědi komunikátoru bez označení pole nepřišly celé, proto se nic nenačetlo.</numerusform>
            <numerusform>Po jednom neověřeném průchodu %n odpovědí komunikátoru bez označení pole nepřišlo celých, proto se nic nenačetlo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes %n answers of the dialer that named no field still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 průchodech se %n odpověď komunikátoru bez označení pole stále neshoduje, proto se nic nenačetlo.</numerusform>
            <numerusform>Po %1 průchodech se %n odpovědi komunikátoru bez označení pole stále neshodují, proto se nic nenačetlo.</numerusform>
            <numerusform>Po %1 průchodech se %n odpovědí komunikátoru bez označení pole stále neshoduje, proto se nic nenačetlo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass the dialer&apos;s answers for %n fields did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Po jednom neověřeném průchodu nepřišly odpovědi komunikátoru pro %n pole celé, proto se nic nenačetlo.</numerusform>
            <numerusform>Po jednom neověřeném průchodu nepřišly odpovědi komunikátoru pro %n pole celé, proto se nic nenačetlo.</numerusform>
            <numerusform>Po jednom neověřeném průchodu nepřišly odpovědi komunikátoru pro %n polí celé, proto se nic nenačetlo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 průchodech se odpovědi komunikátoru pro %n pole stále neshodují, proto se nic nenačetlo.</numerusform>
            <numerusform>Po %1 průchodech se odpovědi komunikátoru pro %n pole stále neshodují, proto se nic nenačetlo.</numerusform>
            <numerusform>Po %1 průchodech se odpovědi komunikátoru pro %n polí stále neshodují, proto se nic nenačetlo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass the dialer&apos;s answers for %n fields and %1 that named no field did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Po jednom neověřeném průchodu nepřišly odpovědi komunikátoru pro %n pole a %1 bez označení pole celé, proto se nic nenačetlo.</numerusform>
            <numerusform>Po jednom neověřeném průchodu nepřišly odpovědi komunikátoru pro %n pole a %1 bez označení pole celé, proto se nic nenačetlo.</numerusform>
            <numerusform>Po jednom neověřeném průchodu nepřišly odpovědi komunikátoru pro %n polí a %1 bez označení pole celé, proto se nic nenačetlo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields and %2 that named no field still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 průchodech se odpovědi komunikátoru pro %n pole a %2 bez označení pole stále neshodují, proto se nic nenačetlo.</numerusform>
            <numerusform>Po %1 průchodech se odpovědi komunikátoru pro %n pole a %2 bez označení pole stále neshodují, proto se nic nenačetlo.</numerusform>
            <numerusform>Po %1 průchodech se odpovědi komunikátoru pro %n polí a %2 bez označení pole stále neshodují, proto se nic nenačetlo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration was sent, but reading it back did not confirm what the dialer holds.</source>
        <translation>Konfigurace byla odeslána, ale kontrolní načtení nepotvrdilo, co komunikátor obsahuje.</translation>
    </message>
    <message>
        <source>Read the dialer back again before relying on it.</source>
        <translation>Než se na něj spolehnete, načtěte komunikátor znovu ke kontrole.</translation>
    </message>
    <message>
        <source>no &quot;%1&quot;</source>
        <translation>chybí „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the wrong type</source>
        <translation>„%1“ má nesprávný typ</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>není JSON</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>není objekt JSON</translation>
    </message>
    <message>
        <source>a format this program does not know</source>
        <translation>formát, který tento program nezná</translation>
    </message>
    <message>
        <source>&quot;timeUtc&quot; is no UTC time</source>
        <translation>„timeUtc“ není čas UTC</translation>
    </message>
    <message>
        <source>&quot;direction&quot; is neither read nor sent</source>
        <translation>„direction“ není ani read, ani sent</translation>
    </message>
    <message>
        <source>No template %1 in %2</source>
        <translation>V %2 není žádná šablona %1</translation>
    </message>
    <message>
        <source>%1 is not a template</source>
        <translation>%1 není šablona</translation>
    </message>
    <message>
        <source>%1; it is not listed</source>
        <translation>%1; není v seznamu</translation>
    </message>
    <message>
        <source>Unable to read the history folder %1</source>
        <translation>Složku historie %1 nelze přečíst</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Složku %1 nelze přečíst</translation>
    </message>
    <message>
        <source>Unless a braille display is used, remove brltty with &apos;sudo apt remove brltty&apos;, then unplug the cable and plug it in again.</source>
        <translation>Pokud se nepoužívá braillský displej, odstraňte brltty příkazem &apos;sudo apt remove brltty&apos;, potom kabel odpojte a znovu připojte.</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>bez ovladače</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 verze %2</translation>
    </message>
    <message>
        <source>The adapter is an FTDI chip whose product id reads 0000: a driver has erased it, so no driver takes the chip.</source>
        <translation>Adaptér je čip FTDI, jehož identifikátor produktu je 0000: vymazal ho ovladač, a proto čip nepřevezme žádný ovladač.</translation>
    </message>
    <message>
        <source>Write the product id 6001 back with FTDI&apos;s FT_Prog, or use another cable.</source>
        <translation>Zapište identifikátor produktu 6001 zpět programem FT_Prog od FTDI, nebo použijte jiný kabel.</translation>
    </message>
    <message>
        <source>brltty, the braille display service, is set to take adapters of this kind (%1) when they are plugged in; the port then disappears.</source>
        <translation>brltty, služba pro braillské displeje, je nastavena tak, že si adaptéry tohoto druhu (%1) při připojení převezme; port pak zmizí.</translation>
    </message>
    <message>
        <source>brltty, the braille display service, has taken the adapter (%1), so it has no port.</source>
        <translation>brltty, služba pro braillské displeje, si převzala adaptér (%1), proto nemá port.</translation>
    </message>
    <message>
        <source>No driver has taken the adapter (%1), so it has no port.</source>
        <translation>Adaptér (%1) nepřevzal žádný ovladač, proto nemá port.</translation>
    </message>
    <message>
        <source>This system has no driver for it: use a cable with an FTDI, Silicon Labs CP210x or WCH CH340 chip.</source>
        <translation>Tento systém pro něj nemá ovladač: použijte kabel s čipem FTDI, Silicon Labs CP210x nebo WCH CH340.</translation>
    </message>
    <message>
        <source>Load its driver with &apos;sudo modprobe %1&apos;, then unplug the cable and plug it in again.</source>
        <translation>Načtěte jeho ovladač příkazem &apos;sudo modprobe %1&apos;, potom kabel odpojte a znovu připojte.</translation>
    </message>
    <message>
        <source>The Prolific driver (%1) refuses this chip (problem code 10): it is a counterfeit or end-of-life PL2303.</source>
        <translation>Ovladač Prolific (%1) tento čip odmítá (kód problému 10): jde o padělek nebo již nepodporovaný PL2303.</translation>
    </message>
    <message>
        <source>Use a cable with a genuine chip (FTDI, Silicon Labs CP210x or WCH CH340), or install an older Prolific driver that still takes this chip.</source>
        <translation>Použijte kabel s pravým čipem (FTDI, Silicon Labs CP210x nebo WCH CH340), nebo nainstalujte starší ovladač Prolific, který tento čip ještě přijme.</translation>
    </message>
    <message>
        <source>The adapter (%1) has no COM port: Device Manager reports problem code %2 (driver: %3).</source>
        <translation>Adaptér (%1) nemá port COM: Správce zařízení hlásí kód problému %2 (ovladač: %3).</translation>
    </message>
    <message>
        <source>The adapter (%1) has no COM port (driver: %2).</source>
        <translation>Adaptér (%1) nemá port COM (ovladač: %2).</translation>
    </message>
    <message>
        <source>Install the driver from the adapter&apos;s maker (Windows Update offers it for most chips), then unplug the cable and plug it in again.</source>
        <translation>Nainstalujte ovladač od výrobce adaptéru (pro většinu čipů ho nabízí Windows Update), potom kabel odpojte a znovu připojte.</translation>
    </message>
    <message>
        <source>Another program holds the port.</source>
        <translation>Port drží jiný program.</translation>
    </message>
    <message>
        <source>You may not open the port.</source>
        <translation>Nemáte právo otevřít port.</translation>
    </message>
    <message>
        <source>Ask the computer&apos;s administrator for the right to use %1.</source>
        <translation>Požádejte správce počítače o právo používat %1.</translation>
    </message>
    <message>
        <source>ModemManager runs and is not told to leave this port alone: it may send modem commands that disturb the dialer.</source>
        <translation>ModemManager běží a nemá pokyn nechat tento port na pokoji: může posílat modemové příkazy, které ruší komunikátor.</translation>
    </message>
    <message>
        <source>Stop it with &apos;sudo systemctl stop ModemManager&apos;, or reinstall this program&apos;s package, whose rule tells ModemManager to leave known cables alone, and plug the cable in again.</source>
        <translation>Zastavte ho příkazem &apos;sudo systemctl stop ModemManager&apos;, nebo znovu nainstalujte balík tohoto programu, jehož pravidlo ModemManageru přikazuje nechat známé kabely na pokoji, a kabel znovu připojte.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which the site library does not take</source>
        <translation>%1 je symbolický odkaz, který knihovna objektů nepřijímá</translation>
    </message>
    <message>
        <source>The name of %1 is not valid text; its letters may show wrong</source>
        <translation>Název %1 není platný text; jeho písmena se mohou zobrazit špatně</translation>
    </message>
    <message>
        <source>More than one site is named %1: %2</source>
        <translation>Více objektů má název %1: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read; nothing was written to it</source>
        <translation>%1 mezitím změnil jiný program; nic se do něj nezapsalo</translation>
    </message>
    <message>
        <source>Stopped before the read-back; sent, not confirmed.</source>
        <translation>Zastaveno před zpětným načtením; odesláno, nepotvrzeno.</translation>
    </message>
    <message>
        <source>Waiting for the port %1 to be plugged in.</source>
        <translation>Čeká se na připojení portu %1.</translation>
    </message>
    <message>
        <source>Stopped during the read-back; sent, not confirmed.</source>
        <translation>Zastaveno během zpětného načítání; odesláno, nepotvrzeno.</translation>
    </message>
    <message>
        <source>Waiting for a row: the rows left are under way on other ports.</source>
        <translation>Čeká se na řádek: zbývající řádky se právě programují na jiných portech.</translation>
    </message>
    <message>
        <source>%1 is not a phone number&apos;s character (0-9, +, *, #): no read of the dialer could be confirmed</source>
        <translation>%1 není znak telefonního čísla (0-9, +, *, #): žádné čtení komunikátoru by nešlo potvrdit</translation>
    </message>
    <message>
        <source>character %1 is the control character %2, which a text cannot hold: no read of the dialer could be confirmed</source>
        <translation>znak %1 je řídicí znak %2, který text nemůže obsahovat: žádné čtení komunikátoru by nešlo potvrdit</translation>
    </message>
    <message>
        <source>its record goes to an address the dialer does not answer from</source>
        <translation>jeho záznam jde na adresu, ze které komunikátor neodpovídá</translation>
    </message>
    <message>
        <source>%1 characters: no read of the dialer could be confirmed with a text of more than %2</source>
        <translation>%1 znaků: u textu delšího než %2 znaků by žádné čtení komunikátoru nešlo potvrdit</translation>
    </message>
    <message>
        <source>character %1 is the control character %2, which a text cannot hold</source>
        <translation>znak %1 je řídicí znak %2, který text nemůže obsahovat</translation>
    </message>
    <message>
        <source>a read would give back %1</source>
        <translation>čtení by vrátilo %1</translation>
    </message>
    <message>
        <source>the dialer&apos;s answers gave this field twice; the form holds the later value</source>
        <translation>odpovědi komunikátoru daly toto pole dvakrát; formulář drží pozdější hodnotu</translation>
    </message>
    <message>
        <source>the dialer&apos;s text ended before its last part came; the field keeps the value it had</source>
        <translation>text komunikátoru skončil dřív, než přišla jeho poslední část; pole si ponechává hodnotu, kterou mělo</translation>
    </message>
    <message>
        <source>After %1 passes the dialer&apos;s answers changed between passes, so nothing was read.</source>
        <translation>Po %1 průchodech se odpovědi komunikátoru mezi průchody změnily, proto se nic nenačetlo.</translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields changed between passes, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 průchodech se odpovědi komunikátoru pro %n pole mezi průchody změnily, proto se nic nenačetlo.</numerusform>
            <numerusform>Po %1 průchodech se odpovědi komunikátoru pro %n pole mezi průchody změnily, proto se nic nenačetlo.</numerusform>
            <numerusform>Po %1 průchodech se odpovědi komunikátoru pro %n polí mezi průchody změnily, proto se nic nenačetlo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make sure nothing changes the dialer&apos;s settings while it is read, and read again; if the answers change again, check the cable.</source>
        <translation>Ujistěte se, že během načítání nic nemění nastavení komunikátoru, a načtěte znovu; pokud se odpovědi změní znovu, zkontrolujte kabel.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is not written through</source>
        <translation>%1 je symbolický odkaz, přes který se nezapisuje</translation>
    </message>
    <message>
        <source>Row %1 was programmed and confirmed, and has changed since</source>
        <translation>Řádek %1 byl naprogramován a potvrzen a od té doby se změnil</translation>
    </message>
    <message>
        <source>no site or file %1</source>
        <translation>žádný objekt ani soubor %1</translation>
    </message>
    <message>
        <source>no template %1</source>
        <translation>žádná šablona %1</translation>
    </message>
    <message>
        <source>header: %1</source>
        <translation>záhlaví: %1</translation>
    </message>
    <message>
        <source>header, %1: %2</source>
        <translation>záhlaví, %1: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>řádek %1: %2</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <translation>řádek %1, %2: %3</translation>
    </message>
    <message>
        <source>no site or template column</source>
        <translation>chybí sloupec site nebo template</translation>
    </message>
    <message>
        <source>a column without a name</source>
        <translation>sloupec bez názvu</translation>
    </message>
    <message>
        <source>the column is given twice</source>
        <translation>sloupec je uveden dvakrát</translation>
    </message>
    <message>
        <source>no field has this key</source>
        <translation>žádné pole nemá tento klíč</translation>
    </message>
    <message>
        <source>no site named</source>
        <translation>není uveden objekt</translation>
    </message>
    <message>
        <source>no template named</source>
        <translation>není uvedena šablona</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a letter %2 has no byte for</source>
        <translation>„%1“ obsahuje písmeno, pro které %2 nemá bajt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither 1 nor 0</source>
        <translation>„%1“ není 1 ani 0</translation>
    </message>
    <message>
        <source>%1 cells under %2 columns</source>
        <translation>%1 buněk pod %2 sloupci</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Skipped.</source>
        <translation>Přeskočeno.</translation>
    </message>
    <message>
        <source>Not sent.</source>
        <translation>Neodesláno.</translation>
    </message>
    <message>
        <source>row %1 (%2): %3</source>
        <translation>řádek %1 (%2): %3</translation>
    </message>
    <message>
        <source>row %1 (%2) on %3: %4</source>
        <translation>řádek %1 (%2) přes %3: %4</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 je poškozený: %2</translation>
    </message>
    <message>
        <source>Move it away to start the plan afresh.</source>
        <translation>Přesuňte ho jinam, chcete-li plán začít znovu.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 v %2</translation>
    </message>
    <message>
        <source>Restore the row, or move %1 away to start the plan afresh.</source>
        <translation>Vraťte řádek do původního stavu, nebo přesuňte %1 jinam, chcete-li plán začít znovu.</translation>
    </message>
    <message>
        <source>The trace of row %1 was not kept: %2</source>
        <translation>Záznam komunikace řádku %1 se neuložil: %2</translation>
    </message>
    <message>
        <source>Row %1 was not kept in the history: %2</source>
        <translation>Řádek %1 se nezaznamenal do historie: %2</translation>
    </message>
    <message>
        <source>A lane&apos;s trace was not kept: %1</source>
        <translation>Záznam komunikace jednoho portu se neuložil: %1</translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields agree on values a read cannot take, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 průchodech se odpovědi komunikátoru pro %n pole shodují na hodnotě, kterou načtení nemůže převzít, proto se nic nenačetlo.</numerusform>
            <numerusform>Po %1 průchodech se odpovědi komunikátoru pro %n pole shodují na hodnotách, které načtení nemůže převzít, proto se nic nenačetlo.</numerusform>
            <numerusform>Po %1 průchodech se odpovědi komunikátoru pro %n polí shodují na hodnotách, které načtení nemůže převzít, proto se nic nenačetlo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Send the dialer a configuration the program has checked, then read again.</source>
        <translation>Pošlete do komunikátoru konfiguraci, kterou program zkontroloval, a pak načtěte znovu.</translation>
    </message>
    <message>
        <source>There is no port %1 on this computer.</source>
        <translation>Tento počítač nemá port %1.</translation>
    </message>
    <message>
        <source>Plug the cable in and name its port again; &apos;tarvel ports&apos; lists the ports.</source>
        <translation>Připojte kabel a zadejte jeho port znovu; &apos;tarvel ports&apos; vypíše porty.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not kept: the number before it in the list is empty</source>
        <translation>„%1“ se neuchová: číslo před ním v seznamu je prázdné</translation>
    </message>
    <message>
        <source>%1: the template sets &apos;%2&apos;, which is no field</source>
        <translation>%1: šablona nastavuje „%2“, což není žádné pole</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not kept: the number before it in the list is empty</source>
        <translation>Pole „%1“ se neuchová: číslo před ním v seznamu je prázdné</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not kept: the number before it in the list is empty</source>
        <translation>%1: pole „%2“ se neuchová: číslo před ním v seznamu je prázdné</translation>
    </message>
    <message>
        <source>&apos;%1&apos; would be emptied: the number before it in the list is emptied</source>
        <translation>Pole „%1“ se vyprázdní: číslo před ním v seznamu se vyprazdňuje</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; would be emptied: the number before it in the list is emptied</source>
        <translation>%1: pole „%2“ se vyprázdní: číslo před ním v seznamu se vyprazdňuje</translation>
    </message>
    <message>
        <source>Batch %1, row %2, site %3</source>
        <translation>Dávka %1, řádek %2, objekt %3</translation>
    </message>
    <message>
        <source>%1 is being written by %2 on computer %3 (process %4, since %5); nothing was written to it</source>
        <translation>Do %1 právě zapisuje %2 na počítači %3 (proces %4, od %5); nic se do něj nezapsalo</translation>
    </message>
    <message>
        <source>%1 is being written by another program; nothing was written to it</source>
        <translation>Do %1 právě zapisuje jiný program; nic se do něj nezapsalo</translation>
    </message>
    <message numerus="yes">
        <source>%n characters; the dialer takes %1</source>
        <translation>
            <numerusform>%n znak; komunikátor přijme %1</numerusform>
            <numerusform>%n znaky; komunikátor přijme %1</numerusform>
            <numerusform>%n znaků; komunikátor přijme %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not hexadecimal; the dialer would get 0 for it</source>
        <translation>%1 není šestnáctkové číslo; komunikátor by za něj dostal 0</translation>
    </message>
    <message numerus="yes">
        <source>%n characters; the dialer&apos;s records carry %1 and a read gives back %2</source>
        <translation>
            <numerusform>%n znak; záznamy komunikátoru nesou %1 a čtení vrátí %2</numerusform>
            <numerusform>%n znaky; záznamy komunikátoru nesou %1 a čtení vrátí %2</numerusform>
            <numerusform>%n znaků; záznamy komunikátoru nesou %1 a čtení vrátí %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters; a read gives back %1</source>
        <translation>
            <numerusform>%n znak; čtení vrátí %1</numerusform>
            <numerusform>%n znaky; čtení vrátí %1</numerusform>
            <numerusform>%n znaků; čtení vrátí %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>řádek %1: %2</translation>
    </message>
    <message>
        <source>a quoted field does not end</source>
        <translation>pole v uvozovkách nekončí</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>text za uzavíracími uvozovkami</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>uvozovky uvnitř pole, které jimi nezačíná</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 není text v UTF-8</translation>
    </message>
    <message>
        <source>%1 is not a CSV file: %2</source>
        <translation>%1 není soubor CSV: %2</translation>
    </message>
    <message>
        <source>%1 has no header row</source>
        <translation>%1 nemá řádek záhlaví</translation>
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
        <translation>Toto pole není ve formuláři, proto ho tam nelze opravit. Nastavit ho na %1, nejbližší povolenou hodnotu?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; není platné celé číslo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range for &quot;%2&quot; (0 to %3)</source>
        <translation>&apos;%1&apos; je mimo rozsah pro &quot;%2&quot; (0 až %3)</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>A dialer inside the program, to try Send and Read without a cable</source>
        <translation>Komunikátor v programu pro vyzkoušení odesílání a čtení bez kabelu</translation>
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
        <translation>&amp;Vložit</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save changes?</source>
        <translation>Uložit změny?</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Uložení konfigurace jako</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>Otevření konfigurace</translation>
    </message>
    <message>
        <source>Compare with configuration</source>
        <translation>Porovnání s konfigurací</translation>
    </message>
    <message>
        <source>Export sheet</source>
        <translation>Export listu</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>Soubory HTML (*.html)</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>zvoleno</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nezvoleno</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(prázdné)</translation>
    </message>
    <message>
        <source>(sent, not saved)</source>
        <translation>(odesláno, neuloženo)</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Úprava: %1</translation>
    </message>
    <message>
        <source>(1 field not confirmed)</source>
        <translation>(1 pole nepotvrzeno)</translation>
    </message>
    <message numerus="yes">
        <source>(%n fields not confirmed)</source>
        <translation>
            <numerusform>(%n pole nepotvrzeno)</numerusform>
            <numerusform>(%n pole nepotvrzena)</numerusform>
            <numerusform>(%n polí nepotvrzeno)</numerusform>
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
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vrátit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e, žádné</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložit vše</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ano, &amp;vše</translation>
    </message>
</context>
<context>
    <name>ReadReport</name>
    <message>
        <source>The configuration was read, but the form cannot hold one value exactly as the dialer does:</source>
        <translation>Konfigurace se načetla, ale formulář nedokáže uchovat jednu hodnotu přesně tak jako komunikátor:</translation>
    </message>
    <message numerus="yes">
        <source>The configuration was read, but the form cannot hold %n values exactly as the dialer does:</source>
        <translation>
            <numerusform>Konfigurace se načetla, ale formulář nedokáže uchovat %n hodnotu přesně tak jako komunikátor:</numerusform>
            <numerusform>Konfigurace se načetla, ale formulář nedokáže uchovat %n hodnoty přesně tak jako komunikátor:</numerusform>
            <numerusform>Konfigurace se načetla, ale formulář nedokáže uchovat %n hodnot přesně tak jako komunikátor:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendQuestion</name>
    <message>
        <source>The dialer cannot take this field whole:</source>
        <translation>Komunikátor nedokáže přijmout toto pole celé:</translation>
    </message>
    <message numerus="yes">
        <source>The dialer cannot take these %n fields whole:</source>
        <translation>
            <numerusform>Komunikátor nedokáže přijmout celé %n pole:</numerusform>
            <numerusform>Komunikátor nedokáže přijmout celá tato %n pole:</numerusform>
            <numerusform>Komunikátor nedokáže přijmout celých těchto %n polí:</numerusform>
        </translation>
    </message>
    <message>
        <source>Send anyway, with these values cut or changed?</source>
        <translation>Odeslat přesto, s těmito hodnotami zkrácenými nebo změněnými?</translation>
    </message>
    <message>
        <source>Nothing was sent: the dialer could not give back this value as it stands.</source>
        <translation>Nic se neodeslalo: komunikátor by nedokázal vrátit tuto hodnotu tak, jak je.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: the dialer could not give back these %n values as they stand.</source>
        <translation>
            <numerusform>Nic se neodeslalo: komunikátor by nedokázal vrátit tuto %n hodnotu tak, jak je.</numerusform>
            <numerusform>Nic se neodeslalo: komunikátor by nedokázal vrátit tyto %n hodnoty tak, jak jsou.</numerusform>
            <numerusform>Nic se neodeslalo: komunikátor by nedokázal vrátit těchto %n hodnot tak, jak jsou.</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct and send again.</source>
        <translation>Opravte a odešlete znovu.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>(none)</source>
        <translation>(žádné)</translation>
    </message>
    <message>
        <source>Stored in the dialer, not shown in the form</source>
        <translation>Uloženo v komunikátoru, ve formuláři se nezobrazuje</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Instalace</translation>
    </message>
    <message>
        <source>Site (name and address):</source>
        <translation>Objekt (název a adresa):</translation>
    </message>
    <message>
        <source>Dialer serial number / SIM card:</source>
        <translation>Výrobní číslo komunikátoru / SIM karta:</translation>
    </message>
    <message>
        <source>Installer (name, company):</source>
        <translation>Technik (jméno, firma):</translation>
    </message>
    <message>
        <source>Date and signature:</source>
        <translation>Datum a podpis:</translation>
    </message>
    <message>
        <source>(not saved to a file)</source>
        <translation>(neuloženo do souboru)</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Konfigurační list</translation>
    </message>
    <message>
        <source>Tarvel GSM dialer</source>
        <translation>GSM komunikátor Tarvel</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Written by Programmer for Tarvel.</source>
        <translation>Vytvořil Programátor pro Tarvel.</translation>
    </message>
</context>
<context>
    <name>TextBytes</name>
    <message>
        <source>left out: %1</source>
        <translation>vynecháno: %1</translation>
    </message>
    <message>
        <source>Not in %1: %2</source>
        <translation>Není v %1: %2</translation>
    </message>
    <message>
        <source>%1 (Central European)</source>
        <translation>%1 (středoevropská)</translation>
    </message>
    <message>
        <source>%1 (Cyrillic)</source>
        <translation>%1 (cyrilice)</translation>
    </message>
    <message>
        <source>%1 (Western European)</source>
        <translation>%1 (západoevropská)</translation>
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
        <translation>Do složky %1 vedle programů této kopie nelze zapisovat. Historie a knihovna objektů se ukládají ve vašem profilu, v %2.</translation>
    </message>
    <message>
        <source>The program stopped unexpectedly the last time it ran. A record of it was kept on this computer, in %1. Nothing was sent anywhere; a support report includes the record.</source>
        <translation>Program se při posledním spuštění neočekávaně ukončil. Záznam o tom zůstal v tomto počítači, v %1. Nikam se nic neodeslalo; zpráva pro podporu tento záznam obsahuje.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ApplyTemplateDialog</name>
    <message>
        <source>Apply template %1</source>
        <translation>Použití šablony %1</translation>
    </message>
    <message>
        <source>The form already holds every value the template %1 sets.</source>
        <translation>Formulář už obsahuje všechny hodnoty, které šablona %1 nastavuje.</translation>
    </message>
    <message>
        <source>The template %1 changes this field.</source>
        <translation>Šablona %1 změní toto pole.</translation>
    </message>
    <message>
        <source>The template %1 changes these %2 fields.</source>
        <translation>Šablona %1 změní tato pole (celkem %2).</translation>
    </message>
    <message>
        <source> Untick a row to keep the form&apos;s value; applying is one step that Undo takes back.</source>
        <translation> Zrušte zaškrtnutí řádku, chcete-li ponechat hodnotu formuláře; použití je jeden krok, který Zpět vrátí.</translation>
    </message>
    <message>
        <source>Fields the template changes</source>
        <translation>Pole, která šablona změní</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>In the form</source>
        <translation>Ve formuláři</translation>
    </message>
    <message>
        <source>In the template</source>
        <translation>V šabloně</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Použít</translation>
    </message>
    <message>
        <source>Apply template %1 to %2</source>
        <translation>Použití šablony %1 na %2</translation>
    </message>
    <message>
        <source>The site %1 already holds every value the template %2 sets; Apply records the template in it.</source>
        <translation>Objekt %1 už obsahuje všechny hodnoty, které šablona %2 nastavuje; Použít v něm zaznamená šablonu.</translation>
    </message>
    <message>
        <source>The template %1 changes this field of the site %2.</source>
        <translation>Šablona %1 změní toto pole objektu %2.</translation>
    </message>
    <message>
        <source>The template %1 changes these %2 fields of the site %3.</source>
        <translation>Šablona %1 změní v objektu %3 tato pole (celkem %2).</translation>
    </message>
    <message>
        <source> Untick a row to keep the site&apos;s value; Apply saves the site, Cancel leaves it as it is.</source>
        <translation> Zrušte zaškrtnutí řádku, chcete-li ponechat hodnotu objektu; Použít objekt uloží, Zrušit jej ponechá, jak je.</translation>
    </message>
    <message>
        <source>In the site</source>
        <translation>V objektu</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::BatchCommands</name>
    <message>
        <source>Program &amp;many dialers...</source>
        <translation>Programovat &amp;více komunikátorů...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::BatchWindow</name>
    <message>
        <source>Program many dialers</source>
        <translation>Programování více komunikátorů</translation>
    </message>
    <message>
        <source>No plan chosen.</source>
        <translation>Není vybrán žádný plán.</translation>
    </message>
    <message>
        <source>&amp;Plan...</source>
        <translation>&amp;Plán...</translation>
    </message>
    <message>
        <source>Ports to program on</source>
        <translation>Porty pro programování</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Spustit</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Řádek</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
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
        <translation>Ověření</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Rows of the plan</source>
        <translation>Řádky plánu</translation>
    </message>
    <message>
        <source>S&amp;kip row</source>
        <translation>Př&amp;eskočit řádek</translation>
    </message>
    <message>
        <source>&amp;Retry row</source>
        <translation>&amp;Zopakovat řádek</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Zas&amp;tavit</translation>
    </message>
    <message>
        <source>Write s&amp;heets...</source>
        <translation>Zapsat &amp;listy...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Uložení zprávy</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nelze zapisovat do %1</translation>
    </message>
    <message>
        <source>Sheets folder</source>
        <translation>Složka listů</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Otevření plánu</translation>
    </message>
    <message>
        <source>Plans (*.csv);;All files (*)</source>
        <translation>Plány (*.csv);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>The plan cannot be run:
%1</source>
        <translation>Plán nelze spustit:
%1</translation>
    </message>
    <message>
        <source>Choose a plan and at least one port first.</source>
        <translation>Nejprve vyberte plán a alespoň jeden port.</translation>
    </message>
    <message>
        <source>read-back %p%</source>
        <translation>zpětné načtení %p%</translation>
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
        <translation>Hotové a potvrzené řádky: %1 z %2.</translation>
    </message>
    <message>
        <source>Sa&amp;ve report...</source>
        <translation>Uložit zprá&amp;vu...</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>čeká</translation>
    </message>
    <message>
        <source>started</source>
        <translation>zahájený</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>odeslaný</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>selhal</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>přeskočený</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>potvrzeno</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>liší se</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>nepotvrzeno</translation>
    </message>
    <message>
        <source>Port path, e.g. /dev/ttyUSB0 or COM3</source>
        <translation>Cesta k portu, např. /dev/ttyUSB0 nebo COM3</translation>
    </message>
    <message>
        <source>Port path</source>
        <translation>Cesta k portu</translation>
    </message>
    <message>
        <source>&amp;Add port</source>
        <translation>Př&amp;idat port</translation>
    </message>
    <message>
        <source> The progress could not be kept: %1.</source>
        <translation> Průběh se nepodařilo uložit: %1.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CableDoctorDialog</name>
    <message>
        <source>Check the cable</source>
        <translation>Kontrola kabelu</translation>
    </message>
    <message>
        <source>Check &amp;again</source>
        <translation>Zkontrolovat &amp;znovu</translation>
    </message>
    <message>
        <source>No trouble found; no USB serial adapter is plugged in.</source>
        <translation>Nenalezena žádná chyba; není připojen žádný sériový adaptér USB.</translation>
    </message>
    <message>
        <source>No trouble found.</source>
        <translation>Nenalezena žádná chyba.</translation>
    </message>
    <message>
        <source>Should the dialer still not answer, check that it is powered and that the cable sits firmly in both connectors.</source>
        <translation>Pokud komunikátor ani tak neodpovídá, zkontrolujte, zda je napájen a zda kabel pevně sedí v obou konektorech.</translation>
    </message>
    <message>
        <source>What keeps the cable from working, and what to do:</source>
        <translation>Co brání kabelu fungovat a co s tím dělat:</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CompareCommands</name>
    <message>
        <source>No such file: %1</source>
        <translation>Soubor neexistuje: %1</translation>
    </message>
    <message>
        <source>Not confirmed by the read</source>
        <translation>Nepotvrzeno načtením</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CompareMarks</name>
    <message>
        <source>Differs from %1, which holds: %2</source>
        <translation>Liší se od %1, kde je: %2</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::DifferencesWindow</name>
    <message>
        <source>Differences with %1</source>
        <translation>Rozdíly: %1</translation>
    </message>
    <message>
        <source>The form holds the same as %1.</source>
        <translation>Formulář obsahuje totéž co porovnávaná konfigurace (%1).</translation>
    </message>
    <message>
        <source>1 field of the form differs from %1; it is marked in the form with a frame and ≠.</source>
        <translation>1 pole formuláře se liší od porovnávané konfigurace (%1); ve formuláři je označeno rámečkem a ≠.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of the form differ from %1; they are marked in the form with a frame and ≠.</source>
        <translation>
            <numerusform>%n pole formuláře se liší od porovnávané konfigurace (%1); ve formuláři je označeno rámečkem a ≠.</numerusform>
            <numerusform>%n pole formuláře se liší od porovnávané konfigurace (%1); ve formuláři jsou označena rámečkem a ≠.</numerusform>
            <numerusform>%n polí formuláře se liší od porovnávané konfigurace (%1); ve formuláři jsou označena rámečkem a ≠.</numerusform>
        </translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>In the form</source>
        <translation>Ve formuláři</translation>
    </message>
    <message>
        <source>Last changed by</source>
        <translation>Naposledy změnil</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of the form differ from %1.</source>
        <translation>
            <numerusform>%n pole formuláře se liší od porovnávané konfigurace (%1).</numerusform>
            <numerusform>%n pole formuláře se liší od porovnávané konfigurace (%1).</numerusform>
            <numerusform>%n polí formuláře se liší od porovnávané konfigurace (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvel::ui::DocumentCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Zpět: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Z&amp;novu: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Otevření %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazání</translation>
    </message>
    <message>
        <source>The form holds changes that are in no file.</source>
        <translation>Formulář obsahuje změny, které nejsou v žádném souboru.</translation>
    </message>
    <message>
        <source>The form holds changes not saved to %1.</source>
        <translation>Formulář obsahuje změny neuložené do %1.</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>Soubor neexistuje: %1</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ExportPath</name>
    <message>
        <source>Table (*.csv *.xlsx)</source>
        <translation>Tabulka (*.csv *.xlsx)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabulka CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Sešit Excel (*.xlsx)</translation>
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
        <translation>Otevření záznamu %1</translation>
    </message>
    <message>
        <source>Send the snapshot %1 to the dialer on %2?

It replaces the whole configuration the dialer holds.</source>
        <translation>Odeslat záznam %1 do komunikátoru na %2?

Nahradí celou konfiguraci, kterou komunikátor obsahuje.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::HistoryWindow</name>
    <message>
        <source>Read, before a send</source>
        <translation>Načteno před odesláním</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Načteno</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Odesláno</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>ověřeno</translation>
    </message>
    <message>
        <source>holds other values</source>
        <translation>obsahuje jiné hodnoty</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>nepotvrzeno</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>kontrola selhala</translation>
    </message>
    <message>
        <source>History of transfers</source>
        <translation>Historie přenosů</translation>
    </message>
    <message>
        <source>Filter: port, file name, note, date ...</source>
        <translation>Filtr: port, název souboru, poznámka, datum ...</translation>
    </message>
    <message>
        <source>Filter the snapshots</source>
        <translation>Filtrovat záznamy</translation>
    </message>
    <message>
        <source>Snapshots, newest first</source>
        <translation>Záznamy, nejnovější první</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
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
        <translation>&amp;Otevřít ve formuláři</translation>
    </message>
    <message>
        <source>&amp;Compare with the form</source>
        <translation>&amp;Porovnat s formulářem</translation>
    </message>
    <message>
        <source>S&amp;end again...</source>
        <translation>O&amp;deslat znovu...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Uložit &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Odst&amp;ranit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>read</source>
        <translation>načteno</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>odesláno</translation>
    </message>
    <message>
        <source>%1 %2 on %3</source>
        <translation>%1 %2 na %3</translation>
    </message>
    <message>
        <source>UTC %1, id %2</source>
        <translation>UTC %1, id %2</translation>
    </message>
    <message>
        <source>Double-click to write a note</source>
        <translation>Dvojklikem napíšete poznámku</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entr(y/ies) of the history could not be read and are not listed.</source>
        <translation>
            <numerusform>%n poškozený záznam historie nelze přečíst a není v seznamu.</numerusform>
            <numerusform>%n poškozené záznamy historie nelze přečíst a nejsou v seznamu.</numerusform>
            <numerusform>%n poškozených záznamů historie nelze přečíst a nejsou v seznamu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the snapshot %1 from the history?</source>
        <translation>Odstranit záznam %1 z historie?</translation>
    </message>
    <message>
        <source>Show the snapshots of the site</source>
        <translation>Zobrazit záznamy objektu</translation>
    </message>
    <message>
        <source>Only the transfers of one site of the library</source>
        <translation>Jen přenosy jednoho objektu z knihovny</translation>
    </message>
    <message>
        <source>All sites</source>
        <translation>Všechny objekty</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Show the snapshots of the technician</source>
        <translation>Zobrazit záznamy technika</translation>
    </message>
    <message>
        <source>Only the transfers one technician made</source>
        <translation>Jen přenosy, které provedl jeden technik</translation>
    </message>
    <message>
        <source>All technicians</source>
        <translation>Všichni technici</translation>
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
        <translation>E&amp;xportovat...</translation>
    </message>
    <message>
        <source>The transfers shown, as a table for the office (CSV or Excel)</source>
        <translation>Zobrazené přenosy jako tabulka pro kancelář (CSV nebo Excel)</translation>
    </message>
    <message>
        <source>transfers.csv</source>
        <translation>prenosy.csv</translation>
    </message>
    <message>
        <source>A report is written as a .csv or an .xlsx file.</source>
        <translation>Přehled se zapisuje do souboru .csv nebo .xlsx.</translation>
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
        <translation>nezměněno od %1</translation>
    </message>
    <message>
        <source>last saved by %1</source>
        <translation>naposledy uložil %1</translation>
    </message>
    <message>
        <source>before this record was kept</source>
        <translation>před zavedením tohoto záznamu</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Poslední soubory</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Uložit &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Export sheet...</source>
        <translation>&amp;Exportovat list...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tisk...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>&amp;Compare with...</source>
        <translation>&amp;Porovnat s...</translation>
    </message>
    <message>
        <source>Clear &amp;marks</source>
        <translation>Zr&amp;ušit značky</translation>
    </message>
    <message>
        <source>C&amp;lear form</source>
        <translation>&amp;Vymazat formulář</translation>
    </message>
    <message>
        <source>&amp;Dialer</source>
        <translation>&amp;Komunikátor</translation>
    </message>
    <message>
        <source>S&amp;end to dialer</source>
        <translation>O&amp;deslat do komunikátoru</translation>
    </message>
    <message>
        <source>&amp;Read from dialer</source>
        <translation>&amp;Načíst z komunikátoru</translation>
    </message>
    <message>
        <source>&amp;Test connection</source>
        <translation>&amp;Test spojení</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historie...</translation>
    </message>
    <message>
        <source>&amp;Port path...</source>
        <translation>&amp;Cesta k portu...</translation>
    </message>
    <message>
        <source>&amp;Check the cable...</source>
        <translation>Zkontrolovat &amp;kabel...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::MergeVersionsDialog</name>
    <message>
        <source>Merge versions of %1</source>
        <translation>Sloučit verze objektu %1</translation>
    </message>
    <message>
        <source>Both versions hold the same values; Merge puts the other version away.</source>
        <translation>Obě verze mají stejné hodnoty; Sloučit odloží druhou verzi.</translation>
    </message>
    <message numerus="yes">
        <source>The two versions differ in %n field(s). Tick a row to take that version&apos;s value; the others keep this version&apos;s. Merge saves the site and puts the other version into deleted/.</source>
        <translation>
            <numerusform>Verze se liší v %n poli. Zaškrtněte řádek, chcete-li hodnotu druhé verze; ostatní si ponechají hodnotu této verze. Sloučit uloží objekt a druhou verzi přesune do deleted/.</numerusform>
            <numerusform>Verze se liší v %n polích. Zaškrtněte řádek, chcete-li hodnotu druhé verze; ostatní si ponechají hodnotu této verze. Sloučit uloží objekt a druhou verzi přesune do deleted/.</numerusform>
            <numerusform>Verze se liší v %n polích. Zaškrtněte řádek, chcete-li hodnotu druhé verze; ostatní si ponechají hodnotu této verze. Sloučit uloží objekt a druhou verzi přesune do deleted/.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields in which the versions differ</source>
        <translation>Pole, ve kterých se verze liší</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>This version
%1</source>
        <translation>Tato verze
%1</translation>
    </message>
    <message>
        <source>That version
%1</source>
        <translation>Druhá verze
%1</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Sloučit</translation>
    </message>
    <message>
        <source>Merge versions of %1 (version %2 of %3)</source>
        <translation>Sloučit verze objektu %1 (verze %2 z %3)</translation>
    </message>
    <message>
        <source>Other version %1 of %2; the site holds the merges before it.</source>
        <translation>Další verze %1 z %2; objekt už obsahuje sloučení před ní.</translation>
    </message>
    <message>
        <source>Other version %1 of %2.</source>
        <translation>Další verze %1 z %2.</translation>
    </message>
    <message>
        <source>Under each value: who changed it in that version, and when.</source>
        <translation>Pod každou hodnotou: kdo ji v té verzi změnil a kdy.</translation>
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
        <translation>Název objektu</translation>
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
        <translation>&amp;Název:</translation>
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
        <translation>Knihovna už obsahuje objekt s tímto názvem.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::NumberField</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Zvýšit</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>S&amp;nížit</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PageControl</name>
    <message>
        <source>%1, holds differences</source>
        <translation>%1, obsahuje rozdíly</translation>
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
        <translation>%1, obsahuje pole nepotvrzená načtením</translation>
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
        <translation>Není vybrán port: kabel komunikátoru může být na více portech.</translation>
    </message>
    <message>
        <source>Choose the port the cable is plugged into.</source>
        <translation>Vyberte port, ke kterému je kabel připojen.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ReadBackOption</name>
    <message>
        <source>Read back and compare after sending</source>
        <translation>Po odeslání načíst zpět a porovnat</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::RecoveryCommands</name>
    <message>
        <source>Restore the recovered form</source>
        <translation>Obnovení zachráněného formuláře</translation>
    </message>
    <message>
        <source>%1 was changed since the recovered form was last opened or saved there.

Overwrite it with the recovered form?</source>
        <translation>%1 se změnil od doby, kdy byl zachráněný formulář naposledy otevřen nebo uložen tam.

Přepsat jej zachráněným formulářem?</translation>
    </message>
    <message>
        <source>Recovered form</source>
        <translation>Zachráněný formulář</translation>
    </message>
    <message>
        <source>The program stopped before this form was saved. It was last changed on %1.</source>
        <translation>Program se ukončil dříve, než se tento formulář uložil. Naposledy se změnil %1.</translation>
    </message>
    <message>
        <source>It belongs to no file.</source>
        <translation>Nepatří k žádnému souboru.</translation>
    </message>
    <message>
        <source>Its file: %1</source>
        <translation>Jeho soubor: %1</translation>
    </message>
    <message>
        <source>The file has changed since.</source>
        <translation>Soubor se od té doby změnil.</translation>
    </message>
    <message>
        <source>the empty form</source>
        <translation>prázdný formulář</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Zahodit</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Později</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SettingsCommands</name>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Nas&amp;tavení</translation>
    </message>
    <message>
        <source>&amp;Code page of texts</source>
        <translation>&amp;Kódová stránka textů</translation>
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
        <translation>Jazyk se změní po dalším spuštění programu.</translation>
    </message>
    <message>
        <source>&amp;Technician...</source>
        <translation>&amp;Technik...</translation>
    </message>
    <message>
        <source>&amp;History folder...</source>
        <translation>Složka &amp;historie...</translation>
    </message>
    <message>
        <source>History folder</source>
        <translation>Složka historie</translation>
    </message>
    <message>
        <source>TARVEL_HISTORY_DIR is set, so the history stays in %1 while it is; %2 is kept for the starts without it.</source>
        <translation>TARVEL_HISTORY_DIR je nastavena, proto historie zůstává v %1, dokud je nastavena; %2 se uchová pro spuštění bez ní.</translation>
    </message>
    <message>
        <source>The history is kept in %1 from now on; the snapshots kept so far stay in %2.</source>
        <translation>Historie se od nynějška ukládá do %1; dosud uložené záznamy zůstávají v %2.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SheetCommands</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nelze zapisovat do %1</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Konfigurační list</translation>
    </message>
    <message>
        <source>Configuration sheet %1</source>
        <translation>Konfigurační list %1</translation>
    </message>
    <message>
        <source>Print sheet</source>
        <translation>Tisk listu</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SiteCommands</name>
    <message>
        <source>Apply template</source>
        <translation>Použití šablony</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Šablona:</translation>
    </message>
    <message>
        <source>S&amp;ites...</source>
        <translation>Objekt&amp;y...</translation>
    </message>
    <message>
        <source>Save as &amp;template...</source>
        <translation>Uložit jako ša&amp;blonu...</translation>
    </message>
    <message>
        <source>Apply &amp;template...</source>
        <translation>Použít ša&amp;blonu...</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened here.

Overwrite it with the form? No leaves it and compares the form with it.</source>
        <translation>%1 změnil jiný program od chvíle, kdy byl otevřen zde.

Přepsat jej formulářem? Ne jej ponechá a porovná s ním formulář.</translation>
    </message>
    <message>
        <source>The site library holds no template yet: File &gt; Save as template... makes one from the form. Templates are kept in %1.</source>
        <translation>Knihovna objektů zatím neobsahuje žádnou šablonu: Soubor &gt; Uložit jako šablonu... ji vytvoří z formuláře. Šablony jsou uloženy v %1.</translation>
    </message>
    <message>
        <source>Apply template %1</source>
        <translation>Použití šablony %1</translation>
    </message>
    <message>
        <source>The site %1 was changed by another program while its preview was open, so the template was not applied to it. Its file is as that program saved it; update it again to see the template&apos;s changes over it.</source>
        <translation>Objekt %1 změnil jiný program, zatímco byl otevřen jeho náhled, proto na něj šablona nebyla použita. Jeho soubor je takový, jak jej ten program uložil; aktualizujte jej znovu, abyste viděli změny šablony vůči němu.</translation>
    </message>
    <message>
        <source>Compare with site</source>
        <translation>Porovnat s objektem</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>Compare with s&amp;ite...</source>
        <translation>Porovnat s &amp;objektem...</translation>
    </message>
    <message>
        <source>The site library holds no site yet: File &gt; Sites... makes one from the form.</source>
        <translation>Knihovna objektů zatím nemá žádný objekt: Soubor &gt; Objekty... jej vytvoří z formuláře.</translation>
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
        <translation>%1 má %2 otevřené na počítači %3 (ještě v %4).

Převzít? Ne jej otevře jen pro čtení: Uložit jej nezapíše.</translation>
    </message>
    <message>
        <source>%1 is open read-only: another technician edits it. Save as... keeps the form in another file.</source>
        <translation>%1 je otevřené jen pro čtení: upravuje jej jiný technik. Uložit jako... uloží formulář do jiného souboru.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SitesWindow</name>
    <message>
        <source>read</source>
        <translation>načteno</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>odesláno</translation>
    </message>
    <message>
        <source>, verified</source>
        <translation>, ověřeno</translation>
    </message>
    <message>
        <source>, check failed</source>
        <translation>, kontrola selhala</translation>
    </message>
    <message>
        <source>Name of the site:</source>
        <translation>Název objektu:</translation>
    </message>
    <message>
        <source>Show &amp;deleted sites</source>
        <translation>Zobrazit odstraněné o&amp;bjekty</translation>
    </message>
    <message>
        <source>Sites - %1</source>
        <translation>Objekty - %1</translation>
    </message>
    <message>
        <source>Search: name, customer, address, notes ...</source>
        <translation>Hledat: název, zákazník, adresa, poznámky ...</translation>
    </message>
    <message>
        <source>Search the sites</source>
        <translation>Hledat objekty</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Objekty</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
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
        <translation>Šablona</translation>
    </message>
    <message>
        <source>In line with it</source>
        <translation>Shoduje se s ní</translation>
    </message>
    <message>
        <source>Last transfer</source>
        <translation>Poslední přenos</translation>
    </message>
    <message>
        <source>&amp;New site from the form...</source>
        <translation>&amp;Nový objekt z formuláře...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Přejmenovat...</translation>
    </message>
    <message>
        <source>D&amp;uplicate...</source>
        <translation>&amp;Duplikovat...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Odst&amp;ranit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Library: %1</source>
        <translation>Knihovna: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>template changed</source>
        <translation>šablona se změnila</translation>
    </message>
    <message>
        <source>Rename site</source>
        <translation>Přejmenování objektu</translation>
    </message>
    <message>
        <source>Duplicate site</source>
        <translation>Duplikování objektu</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (kopie)</translation>
    </message>
    <message>
        <source>Delete the site %1? It goes into the library&apos;s deleted folder, from where it can be restored.</source>
        <translation>Odstranit objekt %1? Přesune se do složky odstraněných v knihovně, odkud jej lze obnovit.</translation>
    </message>
    <message>
        <source>Update from &amp;template...</source>
        <translation>&amp;Aktualizovat ze šablony...</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>Obno&amp;vit</translation>
    </message>
    <message>
        <source>Only sites whose template &amp;changed</source>
        <translation>Jen objekty se &amp;změněnou šablonou</translation>
    </message>
    <message>
        <source>site differs</source>
        <translation>objekt se liší</translation>
    </message>
    <message>
        <source>template not in the library</source>
        <translation>šablona není v knihovně</translation>
    </message>
    <message>
        <source>The site holds the values of its template, as it is in the library</source>
        <translation>Objekt má hodnoty své šablony, jak je v knihovně</translation>
    </message>
    <message>
        <source>The template was changed since it was applied to the site</source>
        <translation>Šablona se změnila od chvíle, kdy byla na objekt použita</translation>
    </message>
    <message>
        <source>A field the template sets holds another value in the site (a row left out when it was applied, or a later change)</source>
        <translation>Pole, které šablona nastavuje, má v objektu jinou hodnotu (řádek vynechaný při použití šablony nebo pozdější změna)</translation>
    </message>
    <message>
        <source>The library holds no template of that name (it was applied from a file, or removed since)</source>
        <translation>Knihovna nemá šablonu tohoto názvu (byla použita ze souboru nebo mezitím odstraněna)</translation>
    </message>
    <message>
        <source>The sites whose template was changed since it was applied to them, or where a field the template sets holds another value</source>
        <translation>Objekty, jejichž šablona se změnila od chvíle, kdy byla na ně použita, nebo v nichž má pole nastavované šablonou jinou hodnotu</translation>
    </message>
    <message>
        <source>Saved on %1, %2</source>
        <translation>Uloženo na počítači %1, %2</translation>
    </message>
    <message>
        <source>Show the sites a technician saved last</source>
        <translation>Zobrazit objekty, které naposledy uložil technik</translation>
    </message>
    <message>
        <source>All technicians</source>
        <translation>Všichni technici</translation>
    </message>
    <message>
        <source>Saved by</source>
        <translation>Uložil</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportovat...</translation>
    </message>
    <message>
        <source>The sites shown, as a table for the office (CSV or Excel)</source>
        <translation>Zobrazené objekty jako tabulka pro kancelář (CSV nebo Excel)</translation>
    </message>
    <message>
        <source>sites.csv</source>
        <translation>objekty.csv</translation>
    </message>
    <message>
        <source>A report is written as a .csv or an .xlsx file.</source>
        <translation>Přehled se zapisuje do souboru .csv nebo .xlsx.</translation>
    </message>
    <message>
        <source>&amp;Merge versions...</source>
        <translation>S&amp;loučit verze...</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n version(s))</source>
        <translation>
            <numerusform>%1 (%n verze)</numerusform>
            <numerusform>%1 (%n verze)</numerusform>
            <numerusform>%1 (%n verzí)</numerusform>
        </translation>
    </message>
    <message>
        <source>The site was changed by another program while the preview was open, so nothing was merged; both versions are kept. Merge again to see the differences as they are now.</source>
        <translation>Objekt změnil jiný program, zatímco byl náhled otevřený, proto se nic nesloučilo; obě verze zůstávají. Slučte znovu, abyste viděli rozdíly, jak jsou teď.</translation>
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
        <translation>Uložit zprávu pro podporu</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Soubory zip (*.zip)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ná&amp;pověda</translation>
    </message>
    <message>
        <source>Create a support &amp;report...</source>
        <translation>Vytvořit &amp;zprávu pro podporu...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SupportReportDialog</name>
    <message>
        <source>Create a support report</source>
        <translation>Vytvořit zprávu pro podporu</translation>
    </message>
    <message>
        <source>&amp;What happened? Your words go into the report:</source>
        <translation>Co se &amp;stalo? Váš popis půjde do zprávy:</translation>
    </message>
    <message>
        <source>&amp;Include phone numbers and SMS texts as they are</source>
        <translation>&amp;Zahrnout telefonní čísla a texty SMS tak, jak jsou</translation>
    </message>
    <message>
        <source>What goes into the report (nothing is sent anywhere):</source>
        <translation>Co půjde do zprávy (nic se nikam neposílá):</translation>
    </message>
    <message>
        <source>&amp;Save report...</source>
        <translation>&amp;Uložit zprávu...</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Zprávu se nepodařilo zapsat do %1: %2</translation>
    </message>
    <message>
        <source>The report was written to %1. Hand it to whoever helps you; nothing was sent anywhere.</source>
        <translation>Zpráva je zapsána v %1. Předejte ji tomu, kdo vám pomáhá; nic se nikam neposlalo.</translation>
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
        <translation>Vítejte. Kdo pracuje na tomto počítači? Každý přenos, uložení objektu a řádek dávky zaznamená jméno technika a název počítače, aby kancelář věděla, kdo a kdy programoval komunikátor. Později jej změníte v Nastavení &gt; Technik...</translation>
    </message>
    <message>
        <source>Every transfer, site save and batch row records this name and the computer&apos;s.</source>
        <translation>Každý přenos, uložení objektu a řádek dávky zaznamená toto jméno a název počítače.</translation>
    </message>
    <message>
        <source>Technician&apos;s name</source>
        <translation>Jméno technika</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Jméno:</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::TemplateFieldsDialog</name>
    <message>
        <source>Save as template</source>
        <translation>Uložení jako šablony</translation>
    </message>
    <message>
        <source>Name of the template</source>
        <translation>Název šablony</translation>
    </message>
    <message>
        <source>For example: Company defaults</source>
        <translation>Například: Výchozí hodnoty firmy</translation>
    </message>
    <message>
        <source>Fields the template sets</source>
        <translation>Pole, která šablona nastavuje</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klíč</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Název:</translation>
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
        <translation>Načtení z komunikátoru</translation>
    </message>
    <message>
        <source>The dialer answered on %1 in %2 ms.</source>
        <translation>Komunikátor odpověděl přes %1 za %2 ms.</translation>
    </message>
    <message>
        <source>The transfer is done, but the history could not keep it: %1</source>
        <translation>Přenos se dokončil, ale historie ho nemohla uložit: %1</translation>
    </message>
    <message>
        <source>Read again with more passes; should that fail too, the cable or its connector is the likely cause.</source>
        <translation>Načtěte znovu s více průchody; pokud ani to nepomůže, příčinou je pravděpodobně kabel nebo jeho konektor.</translation>
    </message>
    <message>
        <source>Or open the read as far as it was confirmed: the form then holds the confirmed fields, the others keep their values and are marked as not confirmed. Nothing is sent or saved.</source>
        <translation>Nebo otevřete načtení v potvrzeném rozsahu: formulář pak obsahuje potvrzená pole, ostatní si ponechají své hodnoty a jsou označena jako nepotvrzená. Nic se neodešle ani neuloží.</translation>
    </message>
    <message>
        <source>Open the read as far as confirmed</source>
        <translation>Otevření načtení v potvrzeném rozsahu</translation>
    </message>
    <message>
        <source>... and %1 more fields</source>
        <translation>... a další pole: %1</translation>
    </message>
    <message>
        <source>Read the dialer back again now?</source>
        <translation>Načíst komunikátor znovu ke kontrole nyní?</translation>
    </message>
    <message>
        <source>Check the cable now?</source>
        <translation>Zkontrolovat kabel nyní?</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::VerifyReport</name>
    <message>
        <source>Read back after sending</source>
        <translation>Zpětné načtení po odeslání</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Dialer</source>
        <translation>Komunikátor</translation>
    </message>
    <message>
        <source>All fields match: the dialer holds what the form shows.</source>
        <translation>Všechna pole se shodují: komunikátor obsahuje to, co ukazuje formulář.</translation>
    </message>
    <message>
        <source>1 field in the dialer differs from the form.</source>
        <translation>1 pole v komunikátoru se liší od formuláře.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields in the dialer differ from the form.</source>
        <translation>
            <numerusform>%n pole v komunikátoru se liší od formuláře.</numerusform>
            <numerusform>%n pole v komunikátoru se liší od formuláře.</numerusform>
            <numerusform>%n polí v komunikátoru se liší od formuláře.</numerusform>
        </translation>
    </message>
    <message>
        <source> Send again; a field that differs again does not fit the dialer.</source>
        <translation> Odešlete znovu; pole, které se bude lišit znovu, se do komunikátoru nevejde.</translation>
    </message>
</context>
</TS>
