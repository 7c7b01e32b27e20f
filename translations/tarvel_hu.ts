<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>1st input</source>
        <translation>1. bemenet</translation>
    </message>
    <message>
        <source>1. Num.</source>
        <translation>1. szám</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 1st input</source>
        <translation>Telefonszám, amelyre SMS megy az 1. bemenet állapotváltozásakor</translation>
    </message>
    <message>
        <source>2. Num.</source>
        <translation>2. szám</translation>
    </message>
    <message>
        <source>3. Num.</source>
        <translation>3. szám</translation>
    </message>
    <message>
        <source>4. Num.</source>
        <translation>4. szám</translation>
    </message>
    <message>
        <source>5. Num.</source>
        <translation>5. szám</translation>
    </message>
    <message>
        <source>6. Num.</source>
        <translation>6. szám</translation>
    </message>
    <message>
        <source>7. Num.</source>
        <translation>7. szám</translation>
    </message>
    <message>
        <source>8. Num.</source>
        <translation>8. szám</translation>
    </message>
    <message>
        <source>2nd input</source>
        <translation>2. bemenet</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 2nd input</source>
        <translation>Telefonszám, amelyre SMS megy a 2. bemenet állapotváltozásakor</translation>
    </message>
    <message>
        <source>3rd input</source>
        <translation>3. bemenet</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 3rd input</source>
        <translation>Telefonszám, amelyre SMS megy a 3. bemenet állapotváltozásakor</translation>
    </message>
    <message>
        <source>4th input</source>
        <translation>4. bemenet</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 4th input</source>
        <translation>Telefonszám, amelyre SMS megy a 4. bemenet állapotváltozásakor</translation>
    </message>
    <message>
        <source>activated</source>
        <translation>aktiválás</translation>
    </message>
    <message>
        <source>Text message sended when 1st input will be activated</source>
        <translation>Az 1. bemenet aktiválásakor küldött SMS szövege</translation>
    </message>
    <message>
        <source>Text message sended when 2nd input will be activated</source>
        <translation>A 2. bemenet aktiválásakor küldött SMS szövege</translation>
    </message>
    <message>
        <source>Text message sended when 3rd input will be activated</source>
        <translation>A 3. bemenet aktiválásakor küldött SMS szövege</translation>
    </message>
    <message>
        <source>Text message sended when 4th input will be activated</source>
        <translation>A 4. bemenet aktiválásakor küldött SMS szövege</translation>
    </message>
    <message>
        <source>deactivated</source>
        <translation>deaktiválás</translation>
    </message>
    <message>
        <source>Text message sended when 1st input will be deactivated</source>
        <translation>Az 1. bemenet deaktiválásakor küldött SMS szövege</translation>
    </message>
    <message>
        <source>Text message sended when 2nd input will be deactivated</source>
        <translation>A 2. bemenet deaktiválásakor küldött SMS szövege</translation>
    </message>
    <message>
        <source>Text message sended when 3rd input will be deactivated</source>
        <translation>A 3. bemenet deaktiválásakor küldött SMS szövege</translation>
    </message>
    <message>
        <source>Text message sended when 4th input will be deactivated</source>
        <translation>A 4. bemenet deaktiválásakor küldött SMS szövege</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>BE</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relé</translation>
    </message>
    <message>
        <source>Text messages which will switch on output relay</source>
        <translation>SMS szöveg, amely bekapcsolja a kimeneti relét</translation>
    </message>
    <message>
        <source>EGS</source>
        <translation>EGS</translation>
    </message>
    <message>
        <source>Text messages which will armed dialer in EGS mode</source>
        <translation>SMS szöveg, amely EGS módban élesíti a kommunikátort</translation>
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
        <translation>KI</translation>
    </message>
    <message>
        <source>Text messages which will switch off output relay</source>
        <translation>SMS szöveg, amely kikapcsolja a kimeneti relét</translation>
    </message>
    <message>
        <source>Text messages which will disarmed dialer in EGS mode</source>
        <translation>SMS szöveg, amely EGS módban hatástalanítja a kommunikátort</translation>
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
        <translation>1. szám</translation>
    </message>
    <message>
        <source>Phone number to which will be sent SMS with the status of GSM dialer</source>
        <translation>Telefonszámok, amelyekre a GSM kommunikátor állapotáról SMS megy</translation>
    </message>
    <message>
        <source>2. Number</source>
        <translation>2. szám</translation>
    </message>
    <message>
        <source>3. Number</source>
        <translation>3. szám</translation>
    </message>
    <message>
        <source>4. Number</source>
        <translation>4. szám</translation>
    </message>
    <message>
        <source>5. Number</source>
        <translation>5. szám</translation>
    </message>
    <message>
        <source>6. Number</source>
        <translation>6. szám</translation>
    </message>
    <message>
        <source>7. Number</source>
        <translation>7. szám</translation>
    </message>
    <message>
        <source>8. Number</source>
        <translation>8. szám</translation>
    </message>
    <message>
        <source>Phone numbers used for remote tapping / hearing</source>
        <translation>Telefonszámok távoli lehallgatáshoz</translation>
    </message>
    <message>
        <source>Phone numbers which will control the output relay</source>
        <translation>Telefonszámok, amelyek a kimeneti relét vezérlik</translation>
    </message>
    <message>
        <source>Phone numbers which will control the GSM dialer in EGS mode</source>
        <translation>Telefonszámok, amelyek EGS módban a GSM kommunikátort vezérlik</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 1st input will be activated</source>
        <translation>Telefonszámok, amelyeken az 1. bemenet aktiválásakor megszólal a hangüzenet</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 2nd input will be activated</source>
        <translation>Telefonszámok, amelyeken a 2. bemenet aktiválásakor megszólal a hangüzenet</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 3rd input will be activated</source>
        <translation>Telefonszámok, amelyeken a 3. bemenet aktiválásakor megszólal a hangüzenet</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 4th input will be activated</source>
        <translation>Telefonszámok, amelyeken a 4. bemenet aktiválásakor megszólal a hangüzenet</translation>
    </message>
    <message>
        <source>Send every</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>(days)</source>
        <translation>(naponta)</translation>
    </message>
    <message>
        <source>Interval of automatic sending messages about GSM dialer status in days</source>
        <translation>A GSM kommunikátor állapotüzeneteinek automatikus küldési időköze napokban</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>(hour)</source>
        <translation>(óra)</translation>
    </message>
    <message>
        <source>Time of automatic message sending about the GSM dialer status</source>
        <translation>A GSM kommunikátor állapotüzenetének automatikus küldési időpontja</translation>
    </message>
    <message>
        <source>Warnung auf</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>den Kredit unter</source>
        <translation>egyenleg alatt</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Output set time (sec.)</source>
        <translation>Kimenet bekapcsolási ideje (mp)</translation>
    </message>
    <message>
        <source>Output relay set time in seconds, max. 255 (0=bistable mode)</source>
        <translation>A kimeneti relé bekapcsolási ideje másodpercben, legfeljebb 255 (0 = bistabil üzemmód)</translation>
    </message>
    <message>
        <source>1st phone number of central security control console</source>
        <translation>A távfelügyeleti központ 1. telefonszáma</translation>
    </message>
    <message>
        <source>2nd phone number of central security control console</source>
        <translation>A távfelügyeleti központ 2. telefonszáma</translation>
    </message>
    <message>
        <source>Objekt Code:</source>
        <translation>Objektumkód:</translation>
    </message>
    <message>
        <source>Object code sended to central security control console</source>
        <translation>A távfelügyeleti központnak küldött objektumkód</translation>
    </message>
    <message>
        <source>Event code - input activation  </source>
        <translation>Eseménykód – bem. aktiválás    </translation>
    </message>
    <message>
        <source>Event code - input deactivation</source>
        <translation>Eseménykód – bem. deaktiválás</translation>
    </message>
    <message>
        <source> Service codes                           </source>
        <translation> Szervizkódok                            </translation>
    </message>
    <message>
        <source>Power failure</source>
        <translation>Áramkimaradás</translation>
    </message>
    <message>
        <source>Code sended to central security control console during main power failure</source>
        <translation>Hálózati áramkimaradáskor a távfelügyeleti központnak küldött kód</translation>
    </message>
    <message>
        <source>Restoring power</source>
        <translation>Áram visszatér</translation>
    </message>
    <message>
        <source>Code sended to central security control console during restoration of main power</source>
        <translation>A hálózati áram visszatérésekor a távfelügyeleti központnak küldött kód</translation>
    </message>
    <message>
        <source>Automat. Test</source>
        <translation>Autom. teszt</translation>
    </message>
    <message>
        <source>Code sended to central security control console during automatic test of connection</source>
        <translation>Az automatikus kapcsolatteszt során a távfelügyeleti központnak küldött kód</translation>
    </message>
    <message>
        <source>Armed</source>
        <translation>Élesítve</translation>
    </message>
    <message>
        <source>Code sended to central security control console by setting up to the guarding mode(only in EGS mode)</source>
        <translation>Élesítéskor a távfelügyeleti központnak küldött kód (csak EGS módban)</translation>
    </message>
    <message>
        <source>Disarmed</source>
        <translation>Hatástalanítva</translation>
    </message>
    <message>
        <source>Code sended to central security control console by switching off to the guarding mode (only in EGS mode)</source>
        <translation>Hatástalanításkor a távfelügyeleti központnak küldött kód (csak EGS módban)</translation>
    </message>
    <message>
        <source>Input type                                </source>
        <translation>Bemenet típusa                            </translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Nyitott (NO)</translation>
    </message>
    <message>
        <source>Optional input type normal open/normal close</source>
        <translation>Választható bemenettípus: nyitott (NO)/zárt (NC)</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Zárt (NC)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Read data from dialer</source>
        <translation>Adatok olvasása a kommunikátorból</translation>
    </message>
    <message>
        <source>Send data to dialer</source>
        <translation>Adatok küldése a kommunikátornak</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Kapcsolatteszt</translation>
    </message>
    <message>
        <source>Pass %1 of at most %2: 1 field not yet confirmed</source>
        <translation>%1. menet (legfeljebb %2): 1 mező még nincs megerősítve</translation>
    </message>
    <message numerus="yes">
        <source>Pass %1 of at most %2: %n fields not yet confirmed</source>
        <translation>
            <numerusform>%1. menet (legfeljebb %2): %n mező még nincs megerősítve</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FailedRead</name>
    <message>
        <source>&amp;Open as far as confirmed</source>
        <translation>&amp;Megnyitás a megerősített részig</translation>
    </message>
    <message>
        <source>Read again with &amp;more passes</source>
        <translation>Újraolvasás &amp;több menettel</translation>
    </message>
    <message>
        <source>1 field of this form was not confirmed by the read: it still holds the form&apos;s earlier value, which the dialer may not hold.</source>
        <translation>Az űrlap 1 mezőjét a kiolvasás nem erősítette meg: még az űrlap korábbi értékét tartalmazza, amely a kommunikátorban talán nincs meg.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of this form were not confirmed by the read: they still hold the form&apos;s earlier values, which the dialer may not hold.</source>
        <translation>
            <numerusform>Az űrlap %n mezőjét a kiolvasás nem erősítette meg: még az űrlap korábbi értékeit tartalmazzák, amelyek a kommunikátorban talán nincsenek meg.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the form all the same?</source>
        <translation>Mégis menti az űrlapot?</translation>
    </message>
    <message>
        <source>Send the form to the dialer all the same?</source>
        <translation>Mégis elküldi az űrlapot a kommunikátornak?</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Tarvel files(*.tvl);;All files (*.*)</source>
        <translation>Tarvel-fájlok (*.tvl);;Minden fájl (*.*)</translation>
    </message>
</context>
<context>
    <name>FormLook</name>
    <message>
        <source> Ph. num. for SMS </source>
        <translation> Számok SMS-hez </translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status inputs</source>
        <translation>Telefonszámok, amelyekre SMS megy a bemenetek állapotváltozásakor</translation>
    </message>
    <message>
        <source> Ph. num. for voice messages </source>
        <translation> Számok hangüzenethez </translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages</source>
        <translation>Telefonszámok, amelyeken megszólal a hangüzenet</translation>
    </message>
    <message>
        <source> Ph. numbers for controlling </source>
        <translation> Vezérlő számok </translation>
    </message>
    <message>
        <source>Berechtigte Nummern zur Fernsteuerung das Relais und das Wählgerät im EGS mode</source>
        <translation>Jogosult számok a relé és a kommunikátor távvezérléséhez EGS módban</translation>
    </message>
    <message>
        <source> Ph. numbers for status SMS  </source>
        <translation> Számok állapot-SMS-hez      </translation>
    </message>
    <message>
        <source>Phone number to which will be sent SMS with the status of GSM dialer</source>
        <translation>Telefonszámok, amelyekre a GSM kommunikátor állapotáról SMS megy</translation>
    </message>
    <message>
        <source> Ph. num for remote hearing </source>
        <translation> Számok lehallgatáshoz </translation>
    </message>
    <message>
        <source>Phone numbers used for remote tapping / hearing</source>
        <translation>Telefonszámok távoli lehallgatáshoz</translation>
    </message>
    <message>
        <source>Central security control console</source>
        <translation>Távfelügyeleti központ</translation>
    </message>
    <message>
        <source>EGS</source>
        <translation>EGS</translation>
    </message>
    <message>
        <source> Text SMS when input </source>
        <translation> SMS szöveg bemenetre </translation>
    </message>
    <message>
        <source>Text SMS which will be sent when changing status inputs</source>
        <translation>SMS szöveg, amely a bemenetek állapotváltozásakor megy ki</translation>
    </message>
    <message>
        <source> SMS for controlling </source>
        <translation> Vezérlő SMS-ek </translation>
    </message>
    <message>
        <source>Text messages which will control the output relay and GSM dialer in EGS mode</source>
        <translation>SMS szövegek, amelyek a kimeneti relét és EGS módban a GSM kommunikátort vezérlik</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Mentés</translation>
    </message>
    <message>
        <source>Saves the configuration data to the hard drive (Alt+S)</source>
        <translation>A konfigurációt lemezre menti (Alt+M)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Me&amp;gnyitás</translation>
    </message>
    <message>
        <source>Load saved configuration data from the hard drive to the form (Alt+O)</source>
        <translation>Mentett konfigurációt tölt be a lemezről az űrlapra (Alt+G)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Olvasás</translation>
    </message>
    <message>
        <source>Read configuration data from dialer (Alt + R)</source>
        <translation>Beolvassa a konfigurációt a kommunikátorból (Alt+O)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Clear programming form (Alt+L)</source>
        <translation>Kiüríti a programozási űrlapot (Alt+T)</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Küldés</translation>
    </message>
    <message>
        <source>Sends configuration data to the GSM dialer (Alt+E)</source>
        <translation>Elküldi a konfigurációt a GSM kommunikátornak (Alt+K)</translation>
    </message>
    <message>
        <source>Power failure codes, restoration of power and automatic test of connection</source>
        <translation>Áramkimaradás, áram-visszatérés és automatikus kapcsolatteszt kódjai</translation>
    </message>
    <message>
        <source>Programmer for Tarvel</source>
        <translation>Tarvel programozó</translation>
    </message>
    <message>
        <source>Port, used for connecting GSM dialer programming cable</source>
        <translation>Port, amelyre a GSM kommunikátor programozókábele csatlakozik</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Waiting for answer...</source>
        <translation>Várakozás válaszra...</translation>
    </message>
    <message>
        <source>Sending data to dialer...</source>
        <translation>Adatok küldése a kommunikátornak...</translation>
    </message>
    <message>
        <source>Reading data from dialer... </source>
        <translation>Adatok olvasása a kommunikátorból... </translation>
    </message>
    <message>
        <source>Writing not completed!</source>
        <translation>Az írás nem fejeződött be!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>The dialer now holds part of the old and part of the new configuration and must be sent again.</source>
        <translation>A kommunikátorban most a régi és az új konfiguráció egy-egy része van, ezért újra el kell küldeni.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Megszakítva.</translation>
    </message>
    <message>
        <source>The dialer did not answer.</source>
        <translation>A kommunikátor nem válaszolt.</translation>
    </message>
    <message>
        <source>The dialer does not confirm record %1 of %2.</source>
        <translation>A kommunikátor nem igazolja vissza a(z) %1. rekordot (összesen %2).</translation>
    </message>
    <message>
        <source>The dialer stopped answering at record %1 of %2.</source>
        <translation>A kommunikátor a(z) %1. rekordnál (összesen %2) abbahagyta a válaszadást.</translation>
    </message>
    <message>
        <source>The dialer stopped answering after %1 of %2 records, so nothing was read.</source>
        <translation>A kommunikátor %2 rekordból %1 után abbahagyta a válaszadást, ezért semmi sem lett beolvasva.</translation>
    </message>
    <message>
        <source>The dialer&apos;s answers came out of step after a stray byte on the line, so nothing was read. Read again.</source>
        <translation>A kommunikátor válaszai egy kóbor bájt miatt elcsúsztak a vonalon, ezért semmi sem lett beolvasva. Olvassa be újra.</translation>
    </message>
    <message>
        <source>The connection to the dialer was lost.</source>
        <translation>Megszakadt a kapcsolat a kommunikátorral.</translation>
    </message>
    <message>
        <source>Check the cable and that the dialer is powered.</source>
        <translation>Ellenőrizze a kábelt és a kommunikátor tápellátását.</translation>
    </message>
    <message>
        <source>Check that the cable is plugged in and that the right port is chosen.</source>
        <translation>Ellenőrizze, hogy a kábel csatlakoztatva van-e, és a megfelelő port van-e kiválasztva.</translation>
    </message>
    <message>
        <source>Correct the field and send again.</source>
        <translation>Javítsa ki a mezőt, és küldje el újra.</translation>
    </message>
    <message>
        <source>The cable or its connector is the likely cause: check them and read again.</source>
        <translation>Valószínűleg a kábel vagy a csatlakozója a hibás: ellenőrizze őket, és olvassa be újra.</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation>Olvasás ...</translation>
    </message>
    <message>
        <source>Sending ...</source>
        <translation>Küldés ...</translation>
    </message>
    <message>
        <source>Specified device not found (%1).</source>
        <translation>A megadott eszköz nem található (%1).</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <translation>Nem nyitható meg: %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nem írható: %1</translation>
    </message>
    <message>
        <source>%1 is not a configuration file</source>
        <translation>%1 nem konfigurációs fájl</translation>
    </message>
    <message>
        <source>Unable to write to %1, nor to a new file beside it or in the temporary folder</source>
        <translation>Nem írható: %1, és sem mellette, sem az ideiglenes mappában nem hozható létre új fájl</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (folyamat: %2)</translation>
    </message>
    <message>
        <source>%1 holds the port; %2</source>
        <translation>%1 foglalja a portot; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The port is in use by %1; close it and try again.</source>
        <translation>A portot %1 használja; zárja be, és próbálja újra.</translation>
    </message>
    <message>
        <source>Another program is using the port, probably ModemManager, which takes USB serial adapters; %1</source>
        <translation>Egy másik program használja a portot, valószínűleg a ModemManager, amely lefoglalja az USB soros adaptereket; %1</translation>
    </message>
    <message>
        <source>Another program is using the port; close it and try again.</source>
        <translation>Egy másik program használja a portot; zárja be, és próbálja újra.</translation>
    </message>
    <message>
        <source>Only %1 may use the device.</source>
        <translation>Csak %1 használhatja az eszközt.</translation>
    </message>
    <message>
        <source>You are in the group %1, which may use the device, but this session started before you joined it: log out and in again.</source>
        <translation>Ön tagja a(z) %1 csoportnak, amely használhatja az eszközt, de ez a munkamenet a belépés előtt indult: jelentkezzen ki, majd be újra.</translation>
    </message>
    <message>
        <source>The device belongs to the group %1: join it with &apos;sudo usermod -aG %1 %2&apos;, then log out and in again.</source>
        <translation>Az eszköz a(z) %1 csoporté: lépjen be a csoportba a &apos;sudo usermod -aG %1 %2&apos; paranccsal, majd jelentkezzen ki és be újra.</translation>
    </message>
    <message>
        <source>&apos;sudo systemctl stop ModemManager&apos; makes it leave the port alone.</source>
        <translation>A &apos;sudo systemctl stop ModemManager&apos; parancs után nem foglalja tovább a portot.</translation>
    </message>
    <message>
        <source>The cable was unplugged, or the port has gone: plug the cable in and choose its port again.</source>
        <translation>A kábelt kihúzták, vagy a port eltűnt: dugja be a kábelt, és válassza ki újra a portját.</translation>
    </message>
    <message>
        <source>Can&apos;t open specified device %1 (Error %2, %3)</source>
        <translation>A megadott %1 eszköz nem nyitható meg (hiba: %2, %3)</translation>
    </message>
    <message>
        <source>Write error (%1), %2</source>
        <translation>Írási hiba (%1), %2</translation>
    </message>
    <message>
        <source>Stopped before the send.</source>
        <translation>A küldés előtt leállítva.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Leállítva.</translation>
    </message>
    <message>
        <source>No row left.</source>
        <translation>Nincs több sor.</translation>
    </message>
    <message>
        <source>Waiting for a dialer.</source>
        <translation>Várakozás kommunikátorra.</translation>
    </message>
    <message>
        <source>Sending row %1.</source>
        <translation>A(z) %1. sor küldése.</translation>
    </message>
    <message>
        <source>Reading row %1 back.</source>
        <translation>A(z) %1. sor visszaolvasása.</translation>
    </message>
    <message>
        <source>The read-back did not start: %1</source>
        <translation>A visszaolvasás nem indult el: %1</translation>
    </message>
    <message>
        <source>The dialer holds other values than were sent in 1 field.</source>
        <translation>A kommunikátorban 1 mezőben más érték van, mint amit elküldtek.</translation>
    </message>
    <message>
        <source>The dialer holds other values than were sent in %1 fields.</source>
        <translation>A kommunikátorban %1 mezőben más érték van, mint amit elküldtek.</translation>
    </message>
    <message>
        <source>The configuration was sent, but the read-back could not confirm it: %1</source>
        <translation>A konfiguráció elküldve, de a visszaolvasás nem tudta megerősíteni: %1</translation>
    </message>
    <message>
        <source>Row %1 done; unplug the dialer.</source>
        <translation>A(z) %1. sor kész; húzza ki a kommunikátort.</translation>
    </message>
    <message>
        <source>Row %1 not done: %2</source>
        <translation>A(z) %1. sor nincs kész: %2</translation>
    </message>
    <message>
        <source>Row %1 not done: %2 Unplug the dialer.</source>
        <translation>A(z) %1. sor nincs kész: %2 Húzza ki a kommunikátort.</translation>
    </message>
    <message>
        <source>No snapshot %1 in the history</source>
        <translation>A(z) %1 pillanatkép nincs az előzményekben</translation>
    </message>
    <message>
        <source>History entry %1 is damaged: %2</source>
        <translation>A(z) %1 előzménybejegyzés sérült: %2</translation>
    </message>
    <message>
        <source>its record is a link</source>
        <translation>a rekordja hivatkozás</translation>
    </message>
    <message>
        <source>it names another id</source>
        <translation>más azonosítót nevez meg</translation>
    </message>
    <message>
        <source>its configuration file is missing</source>
        <translation>hiányzik a konfigurációs fájlja</translation>
    </message>
    <message>
        <source>its configuration file is a link</source>
        <translation>a konfigurációs fájlja hivatkozás</translation>
    </message>
    <message>
        <source>its configuration file cannot be read</source>
        <translation>a konfigurációs fájlja nem olvasható</translation>
    </message>
    <message>
        <source>its configuration file is not a configuration file</source>
        <translation>a konfigurációs fájlja nem konfigurációs fájl</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n válasz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass %n answers of the dialer that named no field did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Egy ellenőrizetlen menet után a kommunikátor %n mező nélküli válasza nem érkezett meg hiánytalanul, ezért semmi sem lett beolvasva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes %n answers of the dialer that named no field still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>%1 menet után a kommunikátor %n mező nélküli válasza még mindig nem egyezik, ezért semmi sem lett beolvasva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass the dialer&apos;s answers for %n fields did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Egy ellenőrizetlen menet után a kommunikátor válaszai %n mezőre nem érkeztek meg hiánytalanul, ezért semmi sem lett beolvasva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>%1 menet után a kommunikátor válaszai %n mezőre még mindig nem egyeznek, ezért semmi sem lett beolvasva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass the dialer&apos;s answers for %n fields and %1 that named no field did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Egy ellenőrizetlen menet után a kommunikátor válaszai %n mezőre és %1 mező megjelölése nélkül nem érkeztek meg hiánytalanul, ezért semmi sem lett beolvasva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields and %2 that named no field still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>%1 menet után a kommunikátor válaszai %n mezőre és %2 mező megjelölése nélkül még mindig nem egyeznek, ezért semmi sem lett beolvasva.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration was sent, but reading it back did not confirm what the dialer holds.</source>
        <translation>A konfiguráció el lett küldve, de az ellenőrző beolvasás nem igazolta, mit tartalmaz a kommunikátor.</translation>
    </message>
    <message>
        <source>Read the dialer back again before relying on it.</source>
        <translation>Mielőtt megbízna benne, olvassa be újra a kommunikátort ellenőrzésre.</translation>
    </message>
    <message>
        <source>no &quot;%1&quot;</source>
        <translation>hiányzik: „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the wrong type</source>
        <translation>„%1” típusa hibás</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>nem JSON</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>nem JSON-objektum</translation>
    </message>
    <message>
        <source>a format this program does not know</source>
        <translation>olyan formátum, amelyet ez a program nem ismer</translation>
    </message>
    <message>
        <source>&quot;timeUtc&quot; is no UTC time</source>
        <translation>„timeUtc” nem UTC-idő</translation>
    </message>
    <message>
        <source>&quot;direction&quot; is neither read nor sent</source>
        <translation>„direction” sem read, sem sent</translation>
    </message>
    <message>
        <source>No template %1 in %2</source>
        <translation>Nincs %1 sablon itt: %2</translation>
    </message>
    <message>
        <source>%1 is not a template</source>
        <translation>%1 nem sablon</translation>
    </message>
    <message>
        <source>%1; it is not listed</source>
        <translation>%1; nem szerepel a listában</translation>
    </message>
    <message>
        <source>Unable to read the history folder %1</source>
        <translation>Az előzmények mappája nem olvasható: %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>A mappa nem olvasható: %1</translation>
    </message>
    <message>
        <source>Unless a braille display is used, remove brltty with &apos;sudo apt remove brltty&apos;, then unplug the cable and plug it in again.</source>
        <translation>Ha nem használnak Braille-kijelzőt, távolítsa el a brltty-t a &apos;sudo apt remove brltty&apos; paranccsal, majd húzza ki és dugja vissza a kábelt.</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>nincs illesztőprogram</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1, %2 verzió</translation>
    </message>
    <message>
        <source>The adapter is an FTDI chip whose product id reads 0000: a driver has erased it, so no driver takes the chip.</source>
        <translation>Az adapter egy FTDI chip, amelynek termékazonosítója 0000: egy illesztőprogram törölte, így egyik illesztőprogram sem kezeli a chipet.</translation>
    </message>
    <message>
        <source>Write the product id 6001 back with FTDI&apos;s FT_Prog, or use another cable.</source>
        <translation>Írja vissza a 6001 termékazonosítót az FTDI FT_Prog programjával, vagy használjon másik kábelt.</translation>
    </message>
    <message>
        <source>brltty, the braille display service, is set to take adapters of this kind (%1) when they are plugged in; the port then disappears.</source>
        <translation>A brltty, a Braille-kijelzők szolgáltatása úgy van beállítva, hogy az ilyen adaptereket (%1) csatlakoztatáskor átveszi; a port ekkor eltűnik.</translation>
    </message>
    <message>
        <source>brltty, the braille display service, has taken the adapter (%1), so it has no port.</source>
        <translation>A brltty, a Braille-kijelzők szolgáltatása átvette az adaptert (%1), ezért annak nincs portja.</translation>
    </message>
    <message>
        <source>No driver has taken the adapter (%1), so it has no port.</source>
        <translation>Egyik illesztőprogram sem vette át az adaptert (%1), ezért annak nincs portja.</translation>
    </message>
    <message>
        <source>This system has no driver for it: use a cable with an FTDI, Silicon Labs CP210x or WCH CH340 chip.</source>
        <translation>Ehhez a rendszerhez nincs illesztőprogramja: használjon FTDI, Silicon Labs CP210x vagy WCH CH340 chipes kábelt.</translation>
    </message>
    <message>
        <source>Load its driver with &apos;sudo modprobe %1&apos;, then unplug the cable and plug it in again.</source>
        <translation>Töltse be az illesztőprogramját a &apos;sudo modprobe %1&apos; paranccsal, majd húzza ki és dugja vissza a kábelt.</translation>
    </message>
    <message>
        <source>The Prolific driver (%1) refuses this chip (problem code 10): it is a counterfeit or end-of-life PL2303.</source>
        <translation>A Prolific illesztőprogram (%1) elutasítja ezt a chipet (10-es hibakód): hamisított vagy már nem támogatott PL2303.</translation>
    </message>
    <message>
        <source>Use a cable with a genuine chip (FTDI, Silicon Labs CP210x or WCH CH340), or install an older Prolific driver that still takes this chip.</source>
        <translation>Használjon eredeti chipes kábelt (FTDI, Silicon Labs CP210x vagy WCH CH340), vagy telepítsen egy régebbi Prolific illesztőprogramot, amely még kezeli ezt a chipet.</translation>
    </message>
    <message>
        <source>The adapter (%1) has no COM port: Device Manager reports problem code %2 (driver: %3).</source>
        <translation>Az adapternek (%1) nincs COM-portja: az Eszközkezelő %2 hibakódot jelez (illesztőprogram: %3).</translation>
    </message>
    <message>
        <source>The adapter (%1) has no COM port (driver: %2).</source>
        <translation>Az adapternek (%1) nincs COM-portja (illesztőprogram: %2).</translation>
    </message>
    <message>
        <source>Install the driver from the adapter&apos;s maker (Windows Update offers it for most chips), then unplug the cable and plug it in again.</source>
        <translation>Telepítse az adapter gyártójának illesztőprogramját (a legtöbb chiphez a Windows Update kínálja), majd húzza ki és dugja vissza a kábelt.</translation>
    </message>
    <message>
        <source>Another program holds the port.</source>
        <translation>Egy másik program foglalja a portot.</translation>
    </message>
    <message>
        <source>You may not open the port.</source>
        <translation>Nincs joga megnyitni a portot.</translation>
    </message>
    <message>
        <source>Ask the computer&apos;s administrator for the right to use %1.</source>
        <translation>Kérjen jogot a számítógép rendszergazdájától a(z) %1 használatára.</translation>
    </message>
    <message>
        <source>ModemManager runs and is not told to leave this port alone: it may send modem commands that disturb the dialer.</source>
        <translation>A ModemManager fut, és nincs utasítva, hogy hagyja békén ezt a portot: modemparancsokat küldhet, amelyek zavarják a kommunikátort.</translation>
    </message>
    <message>
        <source>Stop it with &apos;sudo systemctl stop ModemManager&apos;, or reinstall this program&apos;s package, whose rule tells ModemManager to leave known cables alone, and plug the cable in again.</source>
        <translation>Állítsa le a &apos;sudo systemctl stop ModemManager&apos; paranccsal, vagy telepítse újra a program csomagját, amelynek szabálya utasítja a ModemManagert, hogy hagyja békén az ismert kábeleket, majd dugja vissza a kábelt.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which the site library does not take</source>
        <translation>%1 szimbolikus hivatkozás, amelyet az objektumtár nem fogad el</translation>
    </message>
    <message>
        <source>The name of %1 is not valid text; its letters may show wrong</source>
        <translation>A(z) %1 neve nem érvényes szöveg; betűi hibásan jelenhetnek meg</translation>
    </message>
    <message>
        <source>More than one site is named %1: %2</source>
        <translation>Több objektum neve %1: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read; nothing was written to it</source>
        <translation>A(z) %1 fájlt időközben egy másik program módosította; semmi sem íródott bele</translation>
    </message>
    <message>
        <source>Stopped before the read-back; sent, not confirmed.</source>
        <translation>A visszaolvasás előtt leállítva; elküldve, nincs megerősítve.</translation>
    </message>
    <message>
        <source>Waiting for the port %1 to be plugged in.</source>
        <translation>Várakozás a(z) %1 port csatlakoztatására.</translation>
    </message>
    <message>
        <source>Stopped during the read-back; sent, not confirmed.</source>
        <translation>A visszaolvasás közben leállítva; elküldve, nincs megerősítve.</translation>
    </message>
    <message>
        <source>Waiting for a row: the rows left are under way on other ports.</source>
        <translation>Várakozás egy sorra: a hátralévő sorok más portokon vannak folyamatban.</translation>
    </message>
    <message>
        <source>%1 is not a phone number&apos;s character (0-9, +, *, #): no read of the dialer could be confirmed</source>
        <translation>%1 nem telefonszám-karakter (0-9, +, *, #): a kommunikátor egyetlen kiolvasása sem lenne megerősíthető</translation>
    </message>
    <message>
        <source>character %1 is the control character %2, which a text cannot hold: no read of the dialer could be confirmed</source>
        <translation>a(z) %1. karakter a(z) %2 vezérlőkarakter, amelyet szöveg nem tartalmazhat: a kommunikátor egyetlen kiolvasása sem lenne megerősíthető</translation>
    </message>
    <message>
        <source>its record goes to an address the dialer does not answer from</source>
        <translation>a rekordja olyan címre megy, amelyről a kommunikátor nem válaszol</translation>
    </message>
    <message>
        <source>%1 characters: no read of the dialer could be confirmed with a text of more than %2</source>
        <translation>%1 karakter: %2 karakternél hosszabb szöveggel a kommunikátor egyetlen kiolvasása sem lenne megerősíthető</translation>
    </message>
    <message>
        <source>character %1 is the control character %2, which a text cannot hold</source>
        <translation>a(z) %1. karakter a(z) %2 vezérlőkarakter, amelyet szöveg nem tartalmazhat</translation>
    </message>
    <message>
        <source>a read would give back %1</source>
        <translation>a kiolvasás ezt adná vissza: %1</translation>
    </message>
    <message>
        <source>the dialer&apos;s answers gave this field twice; the form holds the later value</source>
        <translation>a kommunikátor válaszai kétszer adták meg ezt a mezőt; az űrlap a későbbi értéket tartja</translation>
    </message>
    <message>
        <source>the dialer&apos;s text ended before its last part came; the field keeps the value it had</source>
        <translation>a kommunikátor szövege véget ért, mielőtt az utolsó része megjött; a mező megtartja korábbi értékét</translation>
    </message>
    <message>
        <source>After %1 passes the dialer&apos;s answers changed between passes, so nothing was read.</source>
        <translation>%1 menet után a kommunikátor válaszai megváltoztak a menetek között, ezért semmi sem lett beolvasva.</translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields changed between passes, so nothing was read.</source>
        <translation>
            <numerusform>%1 menet után a kommunikátor válaszai %n mezőre megváltoztak a menetek között, ezért semmi sem lett beolvasva.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make sure nothing changes the dialer&apos;s settings while it is read, and read again; if the answers change again, check the cable.</source>
        <translation>Győződjön meg róla, hogy beolvasás közben semmi sem módosítja a kommunikátor beállításait, és olvassa be újra; ha a válaszok ismét megváltoznak, ellenőrizze a kábelt.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is not written through</source>
        <translation>%1 szimbolikus hivatkozás, amelyen keresztül nem történik írás</translation>
    </message>
    <message>
        <source>Row %1 was programmed and confirmed, and has changed since</source>
        <translation>A(z) %1. sor programozva és megerősítve lett, és azóta megváltozott</translation>
    </message>
    <message>
        <source>no site or file %1</source>
        <translation>nincs %1 objektum vagy fájl</translation>
    </message>
    <message>
        <source>no template %1</source>
        <translation>nincs %1 sablon</translation>
    </message>
    <message>
        <source>header: %1</source>
        <translation>fejléc: %1</translation>
    </message>
    <message>
        <source>header, %1: %2</source>
        <translation>fejléc, %1: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>%1. sor: %2</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <translation>%1. sor, %2: %3</translation>
    </message>
    <message>
        <source>no site or template column</source>
        <translation>nincs site vagy template oszlop</translation>
    </message>
    <message>
        <source>a column without a name</source>
        <translation>név nélküli oszlop</translation>
    </message>
    <message>
        <source>the column is given twice</source>
        <translation>az oszlop kétszer szerepel</translation>
    </message>
    <message>
        <source>no field has this key</source>
        <translation>egyetlen mezőnek sincs ilyen kulcsa</translation>
    </message>
    <message>
        <source>no site named</source>
        <translation>nincs megadva objektum</translation>
    </message>
    <message>
        <source>no template named</source>
        <translation>nincs megadva sablon</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a letter %2 has no byte for</source>
        <translation>„%1” olyan betűt tartalmaz, amelyhez a(z) %2 kódlapban nincs bájt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither 1 nor 0</source>
        <translation>„%1” nem 1 és nem 0</translation>
    </message>
    <message>
        <source>%1 cells under %2 columns</source>
        <translation>%1 cella %2 oszlop alatt</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Skipped.</source>
        <translation>Kihagyva.</translation>
    </message>
    <message>
        <source>Not sent.</source>
        <translation>Nincs elküldve.</translation>
    </message>
    <message>
        <source>row %1 (%2): %3</source>
        <translation>%1. sor (%2): %3</translation>
    </message>
    <message>
        <source>row %1 (%2) on %3: %4</source>
        <translation>%1. sor (%2), %3: %4</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 sérült: %2</translation>
    </message>
    <message>
        <source>Move it away to start the plan afresh.</source>
        <translation>Helyezze máshová, ha elölről szeretné kezdeni a tervet.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 itt: %2</translation>
    </message>
    <message>
        <source>Restore the row, or move %1 away to start the plan afresh.</source>
        <translation>Állítsa vissza a sort, vagy helyezze máshová a(z) %1 fájlt, ha elölről szeretné kezdeni a tervet.</translation>
    </message>
    <message>
        <source>The trace of row %1 was not kept: %2</source>
        <translation>A(z) %1. sor naplója nem lett megőrizve: %2</translation>
    </message>
    <message>
        <source>Row %1 was not kept in the history: %2</source>
        <translation>A(z) %1. sor nem került az előzmények közé: %2</translation>
    </message>
    <message>
        <source>A lane&apos;s trace was not kept: %1</source>
        <translation>Egy port naplója nem lett megőrizve: %1</translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields agree on values a read cannot take, so nothing was read.</source>
        <translation>
            <numerusform>%1 menet után a kommunikátor válaszai %n mezőre olyan értékben egyeznek, amelyet a beolvasás nem vehet át, ezért semmi sem lett beolvasva.</numerusform>
        </translation>
    </message>
    <message>
        <source>Send the dialer a configuration the program has checked, then read again.</source>
        <translation>Küldjön a kommunikátorra a program által ellenőrzött konfigurációt, majd olvassa be újra.</translation>
    </message>
    <message>
        <source>There is no port %1 on this computer.</source>
        <translation>Ezen a számítógépen nincs %1 port.</translation>
    </message>
    <message>
        <source>Plug the cable in and name its port again; &apos;tarvel ports&apos; lists the ports.</source>
        <translation>Csatlakoztassa a kábelt, és adja meg újra a portját; a &apos;tarvel ports&apos; kilistázza a portokat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not kept: the number before it in the list is empty</source>
        <translation>„%1” nem marad meg: a listában az előtte lévő szám üres</translation>
    </message>
    <message>
        <source>%1: the template sets &apos;%2&apos;, which is no field</source>
        <translation>%1: a sablon a(z) „%2” kulcsot állítja be, amely nem mező</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not kept: the number before it in the list is empty</source>
        <translation>A(z) „%1” mező nem marad meg: a listában az előtte lévő szám üres</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not kept: the number before it in the list is empty</source>
        <translation>%1: a(z) „%2” mező nem marad meg: a listában az előtte lévő szám üres</translation>
    </message>
    <message>
        <source>&apos;%1&apos; would be emptied: the number before it in the list is emptied</source>
        <translation>A(z) „%1” mező kiürülne: a listában az előtte lévő szám kiürül</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; would be emptied: the number before it in the list is emptied</source>
        <translation>%1: a(z) „%2” mező kiürülne: a listában az előtte lévő szám kiürül</translation>
    </message>
    <message>
        <source>Batch %1, row %2, site %3</source>
        <translation>Köteg: %1, %2. sor, objektum: %3</translation>
    </message>
    <message>
        <source>%1 is being written by %2 on computer %3 (process %4, since %5); nothing was written to it</source>
        <translation>A(z) %1 fájlt éppen %2 írja a(z) %3 számítógépen (%4. folyamat, %5 óta); semmi sem íródott bele</translation>
    </message>
    <message>
        <source>%1 is being written by another program; nothing was written to it</source>
        <translation>A(z) %1 fájlt éppen egy másik program írja; semmi sem íródott bele</translation>
    </message>
    <message numerus="yes">
        <source>%n characters; the dialer takes %1</source>
        <translation>
            <numerusform>%n karakter; a kommunikátor %1 karaktert fogad</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not hexadecimal; the dialer would get 0 for it</source>
        <translation>%1 nem hexadecimális; a kommunikátor 0-t kapna helyette</translation>
    </message>
    <message numerus="yes">
        <source>%n characters; the dialer&apos;s records carry %1 and a read gives back %2</source>
        <translation>
            <numerusform>%n karakter; a kommunikátor rekordjai %1 karaktert hordoznak, egy olvasás %2 karaktert ad vissza</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters; a read gives back %1</source>
        <translation>
            <numerusform>%n karakter; egy olvasás %1 karaktert ad vissza</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1. sor: %2</translation>
    </message>
    <message>
        <source>a quoted field does not end</source>
        <translation>egy idézőjeles mező nem ér véget</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>szöveg a záró idézőjel után</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>idézőjel egy olyan mezőben, amely nem idézőjellel kezdődik</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 nem UTF-8 szöveg</translation>
    </message>
    <message>
        <source>%1 is not a CSV file: %2</source>
        <translation>%1 nem CSV-fájl: %2</translation>
    </message>
    <message>
        <source>%1 has no header row</source>
        <translation>%1 nem tartalmaz fejlécsort</translation>
    </message>
</context>
<context>
    <name>NumberMend</name>
    <message>
        <source> (hidden field %1)</source>
        <translation> (rejtett mező: %1)</translation>
    </message>
    <message>
        <source>This field is not on the form, so it cannot be corrected there. Set it to %1, the nearest allowed value?</source>
        <translation>Ez a mező nincs az űrlapon, ezért ott nem javítható. Beállítja a legközelebbi megengedett értékre (%1)?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; nem érvényes egész szám</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range for &quot;%2&quot; (0 to %3)</source>
        <translation>&apos;%1&apos; kívül esik a(z) &quot;%2&quot; tartományán (0–%3)</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>A dialer inside the program, to try Send and Read without a cable</source>
        <translation>A programba épített kommunikátor a küldés és az olvasás kábel nélküli kipróbálásához</translation>
    </message>
    <message>
        <source>Demo dialer</source>
        <translation>Demo kommunikátor</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save changes?</source>
        <translation>Menti a változásokat?</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Konfiguráció mentése másként</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>Konfiguráció megnyitása</translation>
    </message>
    <message>
        <source>Compare with configuration</source>
        <translation>Összehasonlítás konfigurációval</translation>
    </message>
    <message>
        <source>Export sheet</source>
        <translation>Adatlap exportálása</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-fájlok (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>HTML-fájlok (*.html)</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>kiválasztva</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nincs kiválasztva</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(üres)</translation>
    </message>
    <message>
        <source>(sent, not saved)</source>
        <translation>(elküldve, nincs mentve)</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Szerkesztés: %1</translation>
    </message>
    <message>
        <source>(1 field not confirmed)</source>
        <translation>(1 mező nincs megerősítve)</translation>
    </message>
    <message numerus="yes">
        <source>(%n fields not confirmed)</source>
        <translation>
            <numerusform>(%n mező nincs megerősítve)</numerusform>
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
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Alapértelmezések visszaállítása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Mellőzés</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nem, min&amp;dre</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Összes mentése</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Eldobás</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Igen, &amp;mindre</translation>
    </message>
</context>
<context>
    <name>ReadReport</name>
    <message>
        <source>The configuration was read, but the form cannot hold one value exactly as the dialer does:</source>
        <translation>A konfiguráció beolvasva, de az űrlap egy értéket nem tud pontosan úgy tárolni, mint a kommunikátor:</translation>
    </message>
    <message numerus="yes">
        <source>The configuration was read, but the form cannot hold %n values exactly as the dialer does:</source>
        <translation>
            <numerusform>A konfiguráció beolvasva, de az űrlap %n értéket nem tud pontosan úgy tárolni, mint a kommunikátor:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendQuestion</name>
    <message>
        <source>The dialer cannot take this field whole:</source>
        <translation>A kommunikátor ezt a mezőt nem tudja teljes egészében fogadni:</translation>
    </message>
    <message numerus="yes">
        <source>The dialer cannot take these %n fields whole:</source>
        <translation>
            <numerusform>A kommunikátor ezt a(z) %n mezőt nem tudja teljes egészében fogadni:</numerusform>
        </translation>
    </message>
    <message>
        <source>Send anyway, with these values cut or changed?</source>
        <translation>Elküldi mégis, ezekkel az értékekkel rövidítve vagy módosítva?</translation>
    </message>
    <message>
        <source>Nothing was sent: the dialer could not give back this value as it stands.</source>
        <translation>Semmi sem lett elküldve: a kommunikátor ezt az értéket nem tudná úgy visszaadni, ahogy van.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: the dialer could not give back these %n values as they stand.</source>
        <translation>
            <numerusform>Semmi sem lett elküldve: a kommunikátor ezt a(z) %n értéket nem tudná úgy visszaadni, ahogy van.</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct and send again.</source>
        <translation>Javítsa ki, és küldje el újra.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>(none)</source>
        <translation>(nincs)</translation>
    </message>
    <message>
        <source>Stored in the dialer, not shown in the form</source>
        <translation>A kommunikátorban tárolva, az űrlapon nem látható</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Telepítés</translation>
    </message>
    <message>
        <source>Site (name and address):</source>
        <translation>Objektum (név és cím):</translation>
    </message>
    <message>
        <source>Dialer serial number / SIM card:</source>
        <translation>A kommunikátor gyári száma / SIM-kártya:</translation>
    </message>
    <message>
        <source>Installer (name, company):</source>
        <translation>Telepítő (név, cég):</translation>
    </message>
    <message>
        <source>Date and signature:</source>
        <translation>Dátum és aláírás:</translation>
    </message>
    <message>
        <source>(not saved to a file)</source>
        <translation>(nincs fájlba mentve)</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Konfigurációs adatlap</translation>
    </message>
    <message>
        <source>Tarvel GSM dialer</source>
        <translation>Tarvel GSM kommunikátor</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Written by Programmer for Tarvel.</source>
        <translation>Készítette: Tarvel programozó.</translation>
    </message>
</context>
<context>
    <name>TextBytes</name>
    <message>
        <source>left out: %1</source>
        <translation>kihagyva: %1</translation>
    </message>
    <message>
        <source>Not in %1: %2</source>
        <translation>Nincs a(z) %1 kódlapon: %2</translation>
    </message>
    <message>
        <source>%1 (Central European)</source>
        <translation>%1 (közép-európai)</translation>
    </message>
    <message>
        <source>%1 (Cyrillic)</source>
        <translation>%1 (cirill)</translation>
    </message>
    <message>
        <source>%1 (Western European)</source>
        <translation>%1 (nyugat-európai)</translation>
    </message>
    <message>
        <source>%1 (Baltic)</source>
        <translation>%1 (balti)</translation>
    </message>
</context>
<context>
    <name>tarvel::app::Program</name>
    <message>
        <source>The folder %1 beside this copy&apos;s programs cannot be written. The history and the site library are kept in your profile, in %2.</source>
        <translation>A példány programjai melletti %1 mappába nem lehet írni. Az előzmények és az objektumtár a profiljában kerül tárolásra, itt: %2.</translation>
    </message>
    <message>
        <source>The program stopped unexpectedly the last time it ran. A record of it was kept on this computer, in %1. Nothing was sent anywhere; a support report includes the record.</source>
        <translation>A program legutóbbi futása váratlanul leállt. Egy feljegyzés erről ezen a számítógépen maradt, itt: %1. Semmi nem lett elküldve sehová; a támogatási jelentés tartalmazza a feljegyzést.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ApplyTemplateDialog</name>
    <message>
        <source>Apply template %1</source>
        <translation>A(z) %1 sablon alkalmazása</translation>
    </message>
    <message>
        <source>The form already holds every value the template %1 sets.</source>
        <translation>Az űrlapon már megvan minden érték, amelyet a(z) %1 sablon beállít.</translation>
    </message>
    <message>
        <source>The template %1 changes this field.</source>
        <translation>A(z) %1 sablon ezt a mezőt módosítja.</translation>
    </message>
    <message>
        <source>The template %1 changes these %2 fields.</source>
        <translation>A(z) %1 sablon ezt a(z) %2 mezőt módosítja.</translation>
    </message>
    <message>
        <source> Untick a row to keep the form&apos;s value; applying is one step that Undo takes back.</source>
        <translation> Vegye ki a pipát egy sorból, ha az űrlap értékét meg akarja tartani; az alkalmazás egyetlen lépés, amelyet a Visszavonás visszavon.</translation>
    </message>
    <message>
        <source>Fields the template changes</source>
        <translation>A sablon által módosított mezők</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Mező</translation>
    </message>
    <message>
        <source>In the form</source>
        <translation>Az űrlapon</translation>
    </message>
    <message>
        <source>In the template</source>
        <translation>A sablonban</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Alkalmaz</translation>
    </message>
    <message>
        <source>Apply template %1 to %2</source>
        <translation>A(z) %1 sablon alkalmazása erre: %2</translation>
    </message>
    <message>
        <source>The site %1 already holds every value the template %2 sets; Apply records the template in it.</source>
        <translation>A(z) %1 objektumban már megvan minden érték, amelyet a(z) %2 sablon beállít; az Alkalmaz feljegyzi benne a sablont.</translation>
    </message>
    <message>
        <source>The template %1 changes this field of the site %2.</source>
        <translation>A(z) %1 sablon a(z) %2 objektum ezen mezőjét módosítja.</translation>
    </message>
    <message>
        <source>The template %1 changes these %2 fields of the site %3.</source>
        <translation>A(z) %1 sablon a(z) %3 objektum ezen %2 mezőjét módosítja.</translation>
    </message>
    <message>
        <source> Untick a row to keep the site&apos;s value; Apply saves the site, Cancel leaves it as it is.</source>
        <translation> Vegye ki a pipát egy sorból, ha az objektum értékét meg akarja tartani; az Alkalmaz menti az objektumot, a Mégse változatlanul hagyja.</translation>
    </message>
    <message>
        <source>In the site</source>
        <translation>Az objektumban</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::BatchCommands</name>
    <message>
        <source>Program &amp;many dialers...</source>
        <translation>Több kommunikátor &amp;programozása...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::BatchWindow</name>
    <message>
        <source>Program many dialers</source>
        <translation>Több kommunikátor programozása</translation>
    </message>
    <message>
        <source>No plan chosen.</source>
        <translation>Nincs kiválasztott terv.</translation>
    </message>
    <message>
        <source>&amp;Plan...</source>
        <translation>&amp;Terv...</translation>
    </message>
    <message>
        <source>Ports to program on</source>
        <translation>Programozási portok</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>I&amp;ndítás</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Objektum</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Folyamat</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>Lanes</source>
        <translation>Vonalak</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>Rows of the plan</source>
        <translation>A terv sorai</translation>
    </message>
    <message>
        <source>S&amp;kip row</source>
        <translation>Sor &amp;kihagyása</translation>
    </message>
    <message>
        <source>&amp;Retry row</source>
        <translation>Sor &amp;ismétlése</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Leállítás</translation>
    </message>
    <message>
        <source>Write s&amp;heets...</source>
        <translation>&amp;Adatlapok írása...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Jelentés mentése</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nem írható: %1</translation>
    </message>
    <message>
        <source>Sheets folder</source>
        <translation>Adatlapok mappája</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Terv megnyitása</translation>
    </message>
    <message>
        <source>Plans (*.csv);;All files (*)</source>
        <translation>Tervek (*.csv);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>The plan cannot be run:
%1</source>
        <translation>A terv nem futtatható:
%1</translation>
    </message>
    <message>
        <source>Choose a plan and at least one port first.</source>
        <translation>Először válasszon tervet és legalább egy portot.</translation>
    </message>
    <message>
        <source>read-back %p%</source>
        <translation>visszaolvasás %p%</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>done</source>
        <translation>kész</translation>
    </message>
    <message>
        <source>%1 of %2 rows done and confirmed.</source>
        <translation>%2 sorból %1 kész és megerősítve.</translation>
    </message>
    <message>
        <source>Sa&amp;ve report...</source>
        <translation>&amp;Jelentés mentése...</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>várakozik</translation>
    </message>
    <message>
        <source>started</source>
        <translation>elkezdve</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>elküldve</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>sikertelen</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>kihagyva</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>megerősítve</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>eltér</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>nincs megerősítve</translation>
    </message>
    <message>
        <source>Port path, e.g. /dev/ttyUSB0 or COM3</source>
        <translation>Port elérési útja, pl. /dev/ttyUSB0 vagy COM3</translation>
    </message>
    <message>
        <source>Port path</source>
        <translation>Port elérési útja</translation>
    </message>
    <message>
        <source>&amp;Add port</source>
        <translation>&amp;Port hozzáadása</translation>
    </message>
    <message>
        <source> The progress could not be kept: %1.</source>
        <translation> A folyamatot nem sikerült megőrizni: %1.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CableDoctorDialog</name>
    <message>
        <source>Check the cable</source>
        <translation>Kábel ellenőrzése</translation>
    </message>
    <message>
        <source>Check &amp;again</source>
        <translation>Ellenőrzés ú&amp;jra</translation>
    </message>
    <message>
        <source>No trouble found; no USB serial adapter is plugged in.</source>
        <translation>Nem található hiba; nincs csatlakoztatva USB soros adapter.</translation>
    </message>
    <message>
        <source>No trouble found.</source>
        <translation>Nem található hiba.</translation>
    </message>
    <message>
        <source>Should the dialer still not answer, check that it is powered and that the cable sits firmly in both connectors.</source>
        <translation>Ha a kommunikátor továbbra sem válaszol, ellenőrizze, hogy kap-e tápellátást, és hogy a kábel szorosan ül-e mindkét csatlakozóban.</translation>
    </message>
    <message>
        <source>What keeps the cable from working, and what to do:</source>
        <translation>Mi akadályozza a kábel működését, és mi a teendő:</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CompareCommands</name>
    <message>
        <source>No such file: %1</source>
        <translation>Nincs ilyen fájl: %1</translation>
    </message>
    <message>
        <source>Not confirmed by the read</source>
        <translation>Az olvasás nem erősítette meg</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CompareMarks</name>
    <message>
        <source>Differs from %1, which holds: %2</source>
        <translation>Eltér ettől: %1, ahol ez áll: %2</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::DifferencesWindow</name>
    <message>
        <source>Differences with %1</source>
        <translation>Eltérések ettől: %1</translation>
    </message>
    <message>
        <source>The form holds the same as %1.</source>
        <translation>Az űrlapon ugyanaz van, mint itt: %1.</translation>
    </message>
    <message>
        <source>1 field of the form differs from %1; it is marked in the form with a frame and ≠.</source>
        <translation>Az űrlap 1 mezője eltér ettől: %1; az űrlapon kerettel és ≠ jellel van jelölve.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of the form differ from %1; they are marked in the form with a frame and ≠.</source>
        <translation>
            <numerusform>Az űrlap %n mezője eltér ettől: %1; az űrlapon kerettel és ≠ jellel vannak jelölve.</numerusform>
        </translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Mező</translation>
    </message>
    <message>
        <source>In the form</source>
        <translation>Az űrlapon</translation>
    </message>
    <message>
        <source>Last changed by</source>
        <translation>Utoljára módosította</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of the form differ from %1.</source>
        <translation>
            <numerusform>Az űrlap %n mezője eltér ettől: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvel::ui::DocumentCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Visszavonás: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Újra: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Újra</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 megnyitása</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>The form holds changes that are in no file.</source>
        <translation>Az űrlapon olyan változások vannak, amelyek nincsenek fájlban.</translation>
    </message>
    <message>
        <source>The form holds changes not saved to %1.</source>
        <translation>Az űrlapon a(z) %1 fájlba nem mentett változások vannak.</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>Nincs ilyen fájl: %1</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ExportPath</name>
    <message>
        <source>Table (*.csv *.xlsx)</source>
        <translation>Táblázat (*.csv *.xlsx)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-táblázat (*.csv)</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-munkafüzet (*.xlsx)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::HistoryCommands</name>
    <message>
        <source>Open snapshot %1</source>
        <translation>%1 pillanatkép megnyitása</translation>
    </message>
    <message>
        <source>Send the snapshot %1 to the dialer on %2?

It replaces the whole configuration the dialer holds.</source>
        <translation>Elküldi a(z) %1 pillanatképet a(z) %2 porton lévő kommunikátornak?

Ez a kommunikátor teljes konfigurációját lecseréli.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::HistoryWindow</name>
    <message>
        <source>Read, before a send</source>
        <translation>Olvasva küldés előtt</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Olvasva</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Elküldve</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>ellenőrizve</translation>
    </message>
    <message>
        <source>holds other values</source>
        <translation>más értékeket tartalmaz</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>nincs megerősítve</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>az ellenőrzés sikertelen</translation>
    </message>
    <message>
        <source>History of transfers</source>
        <translation>Átvitelek előzményei</translation>
    </message>
    <message>
        <source>Filter: port, file name, note, date ...</source>
        <translation>Szűrő: port, fájlnév, megjegyzés, dátum ...</translation>
    </message>
    <message>
        <source>Filter the snapshots</source>
        <translation>Pillanatképek szűrése</translation>
    </message>
    <message>
        <source>Snapshots, newest first</source>
        <translation>Pillanatképek, a legújabb elöl</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Irány</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>&amp;Open in the form</source>
        <translation>Megnyitás az ű&amp;rlapon</translation>
    </message>
    <message>
        <source>&amp;Compare with the form</source>
        <translation>Össze&amp;hasonlítás az űrlappal</translation>
    </message>
    <message>
        <source>S&amp;end again...</source>
        <translation>Újra&amp;küldés...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Mentés m&amp;ásként...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>read</source>
        <translation>olvasva</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>elküldve</translation>
    </message>
    <message>
        <source>%1 %2 on %3</source>
        <translation>%1 %2 – %3</translation>
    </message>
    <message>
        <source>UTC %1, id %2</source>
        <translation>UTC %1, azonosító: %2</translation>
    </message>
    <message>
        <source>Double-click to write a note</source>
        <translation>Dupla kattintással megjegyzést írhat</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entr(y/ies) of the history could not be read and are not listed.</source>
        <translation>
            <numerusform>Az előzmények %n sérült bejegyzése nem olvasható, ezért nem szerepel a listában.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the snapshot %1 from the history?</source>
        <translation>Törli a(z) %1 pillanatképet az előzményekből?</translation>
    </message>
    <message>
        <source>Show the snapshots of the site</source>
        <translation>Az objektum pillanatképeinek megjelenítése</translation>
    </message>
    <message>
        <source>Only the transfers of one site of the library</source>
        <translation>Csak a könyvtár egy objektumának átvitelei</translation>
    </message>
    <message>
        <source>All sites</source>
        <translation>Minden objektum</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Objektum</translation>
    </message>
    <message>
        <source>Show the snapshots of the technician</source>
        <translation>A technikus pillanatképeinek megjelenítése</translation>
    </message>
    <message>
        <source>Only the transfers one technician made</source>
        <translation>Csak egy technikus átvitelei</translation>
    </message>
    <message>
        <source>All technicians</source>
        <translation>Minden technikus</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technikus</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>a(z) %1 számítógépen</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportálás...</translation>
    </message>
    <message>
        <source>The transfers shown, as a table for the office (CSV or Excel)</source>
        <translation>A megjelenített átvitelek táblázatként az irodának (CSV vagy Excel)</translation>
    </message>
    <message>
        <source>transfers.csv</source>
        <translation>atvitelek.csv</translation>
    </message>
    <message>
        <source>A report is written as a .csv or an .xlsx file.</source>
        <translation>A jelentés .csv vagy .xlsx fájlba készül.</translation>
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
        <translation>%1 óta változatlan</translation>
    </message>
    <message>
        <source>last saved by %1</source>
        <translation>utoljára mentette: %1</translation>
    </message>
    <message>
        <source>before this record was kept</source>
        <translation>a nyilvántartás kezdete előttről</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Meg&amp;nyitás...</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Legutóbbi fájlok</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Mentés</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Mentés m&amp;ásként...</translation>
    </message>
    <message>
        <source>&amp;Export sheet...</source>
        <translation>Adatlap &amp;exportálása...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Nyomta&amp;tás...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Újra</translation>
    </message>
    <message>
        <source>&amp;Compare with...</source>
        <translation>Össze&amp;hasonlítás...</translation>
    </message>
    <message>
        <source>Clear &amp;marks</source>
        <translation>&amp;Jelölések törlése</translation>
    </message>
    <message>
        <source>C&amp;lear form</source>
        <translation>Űrlap &amp;törlése</translation>
    </message>
    <message>
        <source>&amp;Dialer</source>
        <translation>Kommu&amp;nikátor</translation>
    </message>
    <message>
        <source>S&amp;end to dialer</source>
        <translation>&amp;Küldés a kommunikátornak</translation>
    </message>
    <message>
        <source>&amp;Read from dialer</source>
        <translation>&amp;Olvasás a kommunikátorból</translation>
    </message>
    <message>
        <source>&amp;Test connection</source>
        <translation>Kapcsolat &amp;tesztelése</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Előzmények...</translation>
    </message>
    <message>
        <source>&amp;Port path...</source>
        <translation>&amp;Port elérési útja...</translation>
    </message>
    <message>
        <source>&amp;Check the cable...</source>
        <translation>Ká&amp;bel ellenőrzése...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::MergeVersionsDialog</name>
    <message>
        <source>Merge versions of %1</source>
        <translation>A(z) %1 verzióinak egyesítése</translation>
    </message>
    <message>
        <source>Both versions hold the same values; Merge puts the other version away.</source>
        <translation>A két verzió értékei azonosak; az Egyesítés félreteszi a másik verziót.</translation>
    </message>
    <message numerus="yes">
        <source>The two versions differ in %n field(s). Tick a row to take that version&apos;s value; the others keep this version&apos;s. Merge saves the site and puts the other version into deleted/.</source>
        <translation>
            <numerusform>A két verzió %n mezőben tér el. Jelöljön be egy sort, ha a másik verzió értékét kéri; a többi ennek a verziónak az értékét tartja meg. Az Egyesítés menti az objektumot, a másik verziót pedig a deleted/ mappába teszi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields in which the versions differ</source>
        <translation>Mezők, amelyekben a verziók eltérnek</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Mező</translation>
    </message>
    <message>
        <source>This version
%1</source>
        <translation>Ez a verzió
%1</translation>
    </message>
    <message>
        <source>That version
%1</source>
        <translation>A másik verzió
%1</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Egyesítés</translation>
    </message>
    <message>
        <source>Merge versions of %1 (version %2 of %3)</source>
        <translation>A(z) %1 verzióinak egyesítése (%2. verzió a(z) %3 közül)</translation>
    </message>
    <message>
        <source>Other version %1 of %2; the site holds the merges before it.</source>
        <translation>A(z) %1. további verzió a(z) %2 közül; az objektum már tartalmazza a korábbi egyesítéseket.</translation>
    </message>
    <message>
        <source>Other version %1 of %2.</source>
        <translation>A(z) %1. további verzió a(z) %2 közül.</translation>
    </message>
    <message>
        <source>Under each value: who changed it in that version, and when.</source>
        <translation>Minden érték alatt: ki és mikor módosította abban a verzióban.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::NewSiteDialog</name>
    <message>
        <source>New site</source>
        <translation>Új objektum</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>Az objektum neve</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Ügyfél</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Megjegyzések</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Név:</translation>
    </message>
    <message>
        <source>&amp;Customer:</source>
        <translation>Ü&amp;gyfél:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Cím:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>&amp;Megjegyzések:</translation>
    </message>
    <message>
        <source>The library holds a site of this name already.</source>
        <translation>A könyvtárban már van ilyen nevű objektum.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::NumberField</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Növelés</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Csökkentés</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PageControl</name>
    <message>
        <source>%1, holds differences</source>
        <translation>%1, eltéréseket tartalmaz</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Lapok</translation>
    </message>
    <message>
        <source>Pages of %1</source>
        <translation>Lapok: %1</translation>
    </message>
    <message>
        <source>%1, holds fields not confirmed by the read</source>
        <translation>%1, az olvasás által meg nem erősített mezőket tartalmaz</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PortCommands</name>
    <message>
        <source>Port path</source>
        <translation>Port elérési útja</translation>
    </message>
    <message>
        <source>The port&apos;s path (/dev/serial/by-id/..., /dev/pts/3):</source>
        <translation>A port elérési útja (/dev/serial/by-id/..., /dev/pts/3):</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PortSelector</name>
    <message>
        <source>%1 (unplugged)</source>
        <translation>%1 (kihúzva)</translation>
    </message>
    <message>
        <source>Choose the port</source>
        <translation>Válasszon portot</translation>
    </message>
    <message>
        <source>No port is chosen: several ports could be the dialer&apos;s cable.</source>
        <translation>Nincs kiválasztott port: a kommunikátor kábele több porton is lehet.</translation>
    </message>
    <message>
        <source>Choose the port the cable is plugged into.</source>
        <translation>Válassza ki azt a portot, amelyre a kábel csatlakozik.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ReadBackOption</name>
    <message>
        <source>Read back and compare after sending</source>
        <translation>Küldés után visszaolvasás és összehasonlítás</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::RecoveryCommands</name>
    <message>
        <source>Restore the recovered form</source>
        <translation>A megmentett űrlap visszaállítása</translation>
    </message>
    <message>
        <source>%1 was changed since the recovered form was last opened or saved there.

Overwrite it with the recovered form?</source>
        <translation>%1 megváltozott, mióta a megmentett űrlapot ott utoljára megnyitották vagy mentették.

Felülírja a megmentett űrlappal?</translation>
    </message>
    <message>
        <source>Recovered form</source>
        <translation>Megmentett űrlap</translation>
    </message>
    <message>
        <source>The program stopped before this form was saved. It was last changed on %1.</source>
        <translation>A program leállt, mielőtt ez az űrlap mentésre került. Utoljára módosítva: %1.</translation>
    </message>
    <message>
        <source>It belongs to no file.</source>
        <translation>Nem tartozik fájlhoz.</translation>
    </message>
    <message>
        <source>Its file: %1</source>
        <translation>A fájlja: %1</translation>
    </message>
    <message>
        <source>The file has changed since.</source>
        <translation>A fájl azóta megváltozott.</translation>
    </message>
    <message>
        <source>the empty form</source>
        <translation>az üres űrlap</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Visszaállítás</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Elvetés</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Később</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SettingsCommands</name>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>&amp;Code page of texts</source>
        <translation>Szövegek &amp;kódlapja</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Nyelv</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>A rendszer nyelve</translation>
    </message>
    <message>
        <source>The language changes when the program starts again.</source>
        <translation>A nyelv a program következő indításakor változik meg.</translation>
    </message>
    <message>
        <source>&amp;Technician...</source>
        <translation>&amp;Technikus...</translation>
    </message>
    <message>
        <source>&amp;History folder...</source>
        <translation>&amp;Előzmények mappája...</translation>
    </message>
    <message>
        <source>History folder</source>
        <translation>Előzmények mappája</translation>
    </message>
    <message>
        <source>TARVEL_HISTORY_DIR is set, so the history stays in %1 while it is; %2 is kept for the starts without it.</source>
        <translation>A TARVEL_HISTORY_DIR be van állítva, ezért az előzmények helye %1, amíg be van állítva; a(z) %2 megmarad a nélküle történő indításokra.</translation>
    </message>
    <message>
        <source>The history is kept in %1 from now on; the snapshots kept so far stay in %2.</source>
        <translation>Az előzmények helye mostantól %1; az eddig mentett pillanatképek a(z) %2 helyen maradnak.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SheetCommands</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nem írható: %1</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Konfigurációs adatlap</translation>
    </message>
    <message>
        <source>Configuration sheet %1</source>
        <translation>Konfigurációs adatlap: %1</translation>
    </message>
    <message>
        <source>Print sheet</source>
        <translation>Adatlap nyomtatása</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SiteCommands</name>
    <message>
        <source>Apply template</source>
        <translation>Sablon alkalmazása</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Sablon:</translation>
    </message>
    <message>
        <source>S&amp;ites...</source>
        <translation>&amp;Objektumok...</translation>
    </message>
    <message>
        <source>Save as &amp;template...</source>
        <translation>Mentés sa&amp;blonként...</translation>
    </message>
    <message>
        <source>Apply &amp;template...</source>
        <translation>Sa&amp;blon alkalmazása...</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened here.

Overwrite it with the form? No leaves it and compares the form with it.</source>
        <translation>A(z) %1 fájlt egy másik program megváltoztatta, mióta itt megnyitották.

Felülírja az űrlappal? A Nem meghagyja, és összehasonlítja vele az űrlapot.</translation>
    </message>
    <message>
        <source>The site library holds no template yet: File &gt; Save as template... makes one from the form. Templates are kept in %1.</source>
        <translation>Az objektumkönyvtárban még nincs sablon: a Fájl &gt; Mentés sablonként... készít egyet az űrlapból. A sablonok helye: %1.</translation>
    </message>
    <message>
        <source>Apply template %1</source>
        <translation>A(z) %1 sablon alkalmazása</translation>
    </message>
    <message>
        <source>The site %1 was changed by another program while its preview was open, so the template was not applied to it. Its file is as that program saved it; update it again to see the template&apos;s changes over it.</source>
        <translation>A(z) %1 objektumot egy másik program megváltoztatta, amíg az előnézete nyitva volt, ezért a sablon nem lett alkalmazva rá. A fájlja olyan, ahogy az a program mentette; frissítse újra, hogy lássa a sablon változásait hozzá képest.</translation>
    </message>
    <message>
        <source>Compare with site</source>
        <translation>Összehasonlítás objektummal</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Objektum:</translation>
    </message>
    <message>
        <source>Compare with s&amp;ite...</source>
        <translation>Összehasonlítás &amp;objektummal...</translation>
    </message>
    <message>
        <source>The site library holds no site yet: File &gt; Sites... makes one from the form.</source>
        <translation>Az objektumkönyvtárban még nincs objektum: a Fájl &gt; Objektumok... menüpont létrehoz egyet az űrlapból.</translation>
    </message>
    <message>
        <source>site %1</source>
        <translation>%1 objektum</translation>
    </message>
    <message>
        <source>site %1, saved by %2 on %3</source>
        <translation>%1 objektum, mentette: %2, a(z) %3 számítógépen</translation>
    </message>
    <message>
        <source>%1 has %2 open on %3 (still there at %4).

Take it over? No opens it read-only: Save will not write it.</source>
        <translation>%1 megnyitotta a(z) %2 fájlt a(z) %3 számítógépen (még %4-kor is).

Átveszi? A Nem csak olvasásra nyitja meg: a Mentés nem írja.</translation>
    </message>
    <message>
        <source>%1 is open read-only: another technician edits it. Save as... keeps the form in another file.</source>
        <translation>A(z) %1 csak olvasásra van megnyitva: egy másik technikus szerkeszti. A Mentés másként... másik fájlba menti az űrlapot.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SitesWindow</name>
    <message>
        <source>read</source>
        <translation>olvasva</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>elküldve</translation>
    </message>
    <message>
        <source>, verified</source>
        <translation>, ellenőrizve</translation>
    </message>
    <message>
        <source>, check failed</source>
        <translation>, az ellenőrzés sikertelen</translation>
    </message>
    <message>
        <source>Name of the site:</source>
        <translation>Az objektum neve:</translation>
    </message>
    <message>
        <source>Show &amp;deleted sites</source>
        <translation>&amp;Törölt objektumok megjelenítése</translation>
    </message>
    <message>
        <source>Sites - %1</source>
        <translation>Objektumok - %1</translation>
    </message>
    <message>
        <source>Search: name, customer, address, notes ...</source>
        <translation>Keresés: név, ügyfél, cím, megjegyzések ...</translation>
    </message>
    <message>
        <source>Search the sites</source>
        <translation>Objektumok keresése</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Objektumok</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Ügyfél</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Sablon</translation>
    </message>
    <message>
        <source>In line with it</source>
        <translation>Egyezik vele</translation>
    </message>
    <message>
        <source>Last transfer</source>
        <translation>Utolsó átvitel</translation>
    </message>
    <message>
        <source>&amp;New site from the form...</source>
        <translation>Ú&amp;j objektum az űrlapból...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Me&amp;gnyitás</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Át&amp;nevezés...</translation>
    </message>
    <message>
        <source>D&amp;uplicate...</source>
        <translation>&amp;Másolás...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Tör&amp;lés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Library: %1</source>
        <translation>Könyvtár: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>igen</translation>
    </message>
    <message>
        <source>template changed</source>
        <translation>a sablon megváltozott</translation>
    </message>
    <message>
        <source>Rename site</source>
        <translation>Objektum átnevezése</translation>
    </message>
    <message>
        <source>Duplicate site</source>
        <translation>Objektum másolása</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (másolat)</translation>
    </message>
    <message>
        <source>Delete the site %1? It goes into the library&apos;s deleted folder, from where it can be restored.</source>
        <translation>Törli a(z) %1 objektumot? A könyvtár törölt mappájába kerül, ahonnan visszaállítható.</translation>
    </message>
    <message>
        <source>Update from &amp;template...</source>
        <translation>&amp;Frissítés sablonból...</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>&amp;Visszaállítás</translation>
    </message>
    <message>
        <source>Only sites whose template &amp;changed</source>
        <translation>Csak a megváltozott sa&amp;blonú objektumok</translation>
    </message>
    <message>
        <source>site differs</source>
        <translation>az objektum eltér</translation>
    </message>
    <message>
        <source>template not in the library</source>
        <translation>a sablon nincs a tárban</translation>
    </message>
    <message>
        <source>The site holds the values of its template, as it is in the library</source>
        <translation>Az objektum a sablonja értékeit tartalmazza, ahogy az a tárban van</translation>
    </message>
    <message>
        <source>The template was changed since it was applied to the site</source>
        <translation>A sablon megváltozott, mióta az objektumra alkalmazták</translation>
    </message>
    <message>
        <source>A field the template sets holds another value in the site (a row left out when it was applied, or a later change)</source>
        <translation>A sablon által beállított egyik mező más értéket tartalmaz az objektumban (alkalmazáskor kihagyott sor vagy későbbi módosítás)</translation>
    </message>
    <message>
        <source>The library holds no template of that name (it was applied from a file, or removed since)</source>
        <translation>A tárban nincs ilyen nevű sablon (fájlból alkalmazták, vagy azóta eltávolították)</translation>
    </message>
    <message>
        <source>The sites whose template was changed since it was applied to them, or where a field the template sets holds another value</source>
        <translation>Azok az objektumok, amelyek sablonja megváltozott, mióta alkalmazták rájuk, vagy amelyekben a sablon által beállított mező más értéket tartalmaz</translation>
    </message>
    <message>
        <source>Saved on %1, %2</source>
        <translation>Mentve a(z) %1 számítógépen, %2</translation>
    </message>
    <message>
        <source>Show the sites a technician saved last</source>
        <translation>Azok az objektumok, amelyeket egy technikus mentett utoljára</translation>
    </message>
    <message>
        <source>All technicians</source>
        <translation>Minden technikus</translation>
    </message>
    <message>
        <source>Saved by</source>
        <translation>Mentette</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportálás...</translation>
    </message>
    <message>
        <source>The sites shown, as a table for the office (CSV or Excel)</source>
        <translation>A megjelenített objektumok táblázatként az irodának (CSV vagy Excel)</translation>
    </message>
    <message>
        <source>sites.csv</source>
        <translation>objektumok.csv</translation>
    </message>
    <message>
        <source>A report is written as a .csv or an .xlsx file.</source>
        <translation>A jelentés .csv vagy .xlsx fájlba készül.</translation>
    </message>
    <message>
        <source>&amp;Merge versions...</source>
        <translation>V&amp;erziók egyesítése...</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n version(s))</source>
        <translation>
            <numerusform>%1 (%n verzió)</numerusform>
        </translation>
    </message>
    <message>
        <source>The site was changed by another program while the preview was open, so nothing was merged; both versions are kept. Merge again to see the differences as they are now.</source>
        <translation>Egy másik program megváltoztatta az objektumot, amíg az előnézet nyitva volt, ezért semmi sem egyesült; mindkét verzió megmarad. Egyesítsen újra, hogy lássa a mostani eltéréseket.</translation>
    </message>
    <message>
        <source>saved by %1 on %2</source>
        <translation>mentette: %1, a(z) %2 számítógépen</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SupportCommands</name>
    <message>
        <source>Save the support report</source>
        <translation>Támogatási jelentés mentése</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-fájlok (*.zip)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Create a support &amp;report...</source>
        <translation>Támogatási &amp;jelentés készítése...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SupportReportDialog</name>
    <message>
        <source>Create a support report</source>
        <translation>Támogatási jelentés készítése</translation>
    </message>
    <message>
        <source>&amp;What happened? Your words go into the report:</source>
        <translation>&amp;Mi történt? A leírása bekerül a jelentésbe:</translation>
    </message>
    <message>
        <source>&amp;Include phone numbers and SMS texts as they are</source>
        <translation>A telefonszámok és SMS-szövegek &amp;változatlan felvétele</translation>
    </message>
    <message>
        <source>What goes into the report (nothing is sent anywhere):</source>
        <translation>Ami a jelentésbe kerül (semmit sem küld el sehová):</translation>
    </message>
    <message>
        <source>&amp;Save report...</source>
        <translation>&amp;Jelentés mentése...</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>A jelentés nem írható ide: %1: %2</translation>
    </message>
    <message>
        <source>The report was written to %1. Hand it to whoever helps you; nothing was sent anywhere.</source>
        <translation>A jelentés elkészült: %1. Adja át annak, aki segít önnek; semmi sem lett elküldve sehová.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::TechnicianDialog</name>
    <message>
        <source>Technician</source>
        <translation>Technikus</translation>
    </message>
    <message>
        <source>Welcome. Who works at this computer? Every transfer, site save and batch row records the technician&apos;s name and the computer&apos;s, so that the office can tell who programmed a dialer and when. Settings &gt; Technician... changes it later.</source>
        <translation>Üdvözöljük. Ki dolgozik ezen a számítógépen? Minden átvitel, objektummentés és kötegsor rögzíti a technikus nevét és a számítógépét, hogy az iroda tudja, ki és mikor programozta a kommunikátort. Később a Beállítások &gt; Technikus... menüpontban módosítható.</translation>
    </message>
    <message>
        <source>Every transfer, site save and batch row records this name and the computer&apos;s.</source>
        <translation>Minden átvitel, objektummentés és kötegsor rögzíti ezt a nevet és a számítógépét.</translation>
    </message>
    <message>
        <source>Technician&apos;s name</source>
        <translation>A technikus neve</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Név:</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::TemplateFieldsDialog</name>
    <message>
        <source>Save as template</source>
        <translation>Mentés sablonként</translation>
    </message>
    <message>
        <source>Name of the template</source>
        <translation>A sablon neve</translation>
    </message>
    <message>
        <source>For example: Company defaults</source>
        <translation>Például: Céges alapértékek</translation>
    </message>
    <message>
        <source>Fields the template sets</source>
        <translation>A sablon által beállított mezők</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Mező</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Kulcs</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Név:</translation>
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
        <translation>Olvasás a kommunikátorból</translation>
    </message>
    <message>
        <source>The dialer answered on %1 in %2 ms.</source>
        <translation>A kommunikátor %2 ms alatt válaszolt a(z) %1 porton.</translation>
    </message>
    <message>
        <source>The transfer is done, but the history could not keep it: %1</source>
        <translation>Az átvitel kész, de az előzmények nem tudták megőrizni: %1</translation>
    </message>
    <message>
        <source>Read again with more passes; should that fail too, the cable or its connector is the likely cause.</source>
        <translation>Olvassa be újra több menettel; ha az sem sikerül, valószínűleg a kábel vagy a csatlakozója a hibás.</translation>
    </message>
    <message>
        <source>Or open the read as far as it was confirmed: the form then holds the confirmed fields, the others keep their values and are marked as not confirmed. Nothing is sent or saved.</source>
        <translation>Vagy nyissa meg a beolvasást a megerősített részig: az űrlap ekkor a megerősített mezőket tartalmazza, a többi mező megtartja az értékét, és „nem megerősített” jelölést kap. Semmit sem küld el vagy ment a program.</translation>
    </message>
    <message>
        <source>Open the read as far as confirmed</source>
        <translation>A beolvasás megnyitása a megerősített részig</translation>
    </message>
    <message>
        <source>... and %1 more fields</source>
        <translation>... és további %1 mező</translation>
    </message>
    <message>
        <source>Read the dialer back again now?</source>
        <translation>Most újra beolvassa a kommunikátort ellenőrzésre?</translation>
    </message>
    <message>
        <source>Check the cable now?</source>
        <translation>Ellenőrzi most a kábelt?</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::VerifyReport</name>
    <message>
        <source>Read back after sending</source>
        <translation>Visszaolvasás küldés után</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Mező</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Dialer</source>
        <translation>Kommunikátor</translation>
    </message>
    <message>
        <source>All fields match: the dialer holds what the form shows.</source>
        <translation>Minden mező egyezik: a kommunikátorban az van, amit az űrlap mutat.</translation>
    </message>
    <message>
        <source>1 field in the dialer differs from the form.</source>
        <translation>A kommunikátorban 1 mező eltér az űrlaptól.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields in the dialer differ from the form.</source>
        <translation>
            <numerusform>A kommunikátorban %n mező eltér az űrlaptól.</numerusform>
        </translation>
    </message>
    <message>
        <source> Send again; a field that differs again does not fit the dialer.</source>
        <translation> Küldje el újra; az a mező, amely ismét eltér, nem fér el a kommunikátorban.</translation>
    </message>
</context>
</TS>
