<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>1st input</source>
        <translation>1. Eingang</translation>
    </message>
    <message>
        <source>1. Num.</source>
        <translation>1. Nr.</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 1st input</source>
        <translation>Rufnummer, an die bei Zustandsänderung des 1. Eingangs eine SMS gesendet wird</translation>
    </message>
    <message>
        <source>2. Num.</source>
        <translation>2. Nr.</translation>
    </message>
    <message>
        <source>3. Num.</source>
        <translation>3. Nr.</translation>
    </message>
    <message>
        <source>4. Num.</source>
        <translation>4. Nr.</translation>
    </message>
    <message>
        <source>5. Num.</source>
        <translation>5. Nr.</translation>
    </message>
    <message>
        <source>6. Num.</source>
        <translation>6. Nr.</translation>
    </message>
    <message>
        <source>7. Num.</source>
        <translation>7. Nr.</translation>
    </message>
    <message>
        <source>8. Num.</source>
        <translation>8. Nr.</translation>
    </message>
    <message>
        <source>2nd input</source>
        <translation>2. Eingang</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 2nd input</source>
        <translation>Rufnummer, an die bei Zustandsänderung des 2. Eingangs eine SMS gesendet wird</translation>
    </message>
    <message>
        <source>3rd input</source>
        <translation>3. Eingang</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 3rd input</source>
        <translation>Rufnummer, an die bei Zustandsänderung des 3. Eingangs eine SMS gesendet wird</translation>
    </message>
    <message>
        <source>4th input</source>
        <translation>4. Eingang</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 4th input</source>
        <translation>Rufnummer, an die bei Zustandsänderung des 4. Eingangs eine SMS gesendet wird</translation>
    </message>
    <message>
        <source>activated</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>Text message sended when 1st input will be activated</source>
        <translation>SMS-Text, der bei Aktivierung des 1. Eingangs gesendet wird</translation>
    </message>
    <message>
        <source>Text message sended when 2nd input will be activated</source>
        <translation>SMS-Text, der bei Aktivierung des 2. Eingangs gesendet wird</translation>
    </message>
    <message>
        <source>Text message sended when 3rd input will be activated</source>
        <translation>SMS-Text, der bei Aktivierung des 3. Eingangs gesendet wird</translation>
    </message>
    <message>
        <source>Text message sended when 4th input will be activated</source>
        <translation>SMS-Text, der bei Aktivierung des 4. Eingangs gesendet wird</translation>
    </message>
    <message>
        <source>deactivated</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>Text message sended when 1st input will be deactivated</source>
        <translation>SMS-Text, der bei Deaktivierung des 1. Eingangs gesendet wird</translation>
    </message>
    <message>
        <source>Text message sended when 2nd input will be deactivated</source>
        <translation>SMS-Text, der bei Deaktivierung des 2. Eingangs gesendet wird</translation>
    </message>
    <message>
        <source>Text message sended when 3rd input will be deactivated</source>
        <translation>SMS-Text, der bei Deaktivierung des 3. Eingangs gesendet wird</translation>
    </message>
    <message>
        <source>Text message sended when 4th input will be deactivated</source>
        <translation>SMS-Text, der bei Deaktivierung des 4. Eingangs gesendet wird</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Text messages which will switch on output relay</source>
        <translation>SMS-Text, der das Ausgangsrelais einschaltet</translation>
    </message>
    <message>
        <source>EGS</source>
        <translation>EGS</translation>
    </message>
    <message>
        <source>Text messages which will armed dialer in EGS mode</source>
        <translation>SMS-Text, der das Wählgerät im EGS-Modus scharf schaltet</translation>
    </message>
    <message>
        <source>3. Relay</source>
        <translation>3. Relais</translation>
    </message>
    <message>
        <source>4. Relay</source>
        <translation>4. Relais</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Text messages which will switch off output relay</source>
        <translation>SMS-Text, der das Ausgangsrelais ausschaltet</translation>
    </message>
    <message>
        <source>Text messages which will disarmed dialer in EGS mode</source>
        <translation>SMS-Text, der das Wählgerät im EGS-Modus unscharf schaltet</translation>
    </message>
    <message>
        <source>3. Relais</source>
        <translation>3. Relais</translation>
    </message>
    <message>
        <source>4. Relais</source>
        <translation>4. Relais</translation>
    </message>
    <message>
        <source>1. Number</source>
        <translation>1. Nummer</translation>
    </message>
    <message>
        <source>Phone number to which will be sent SMS with the status of GSM dialer</source>
        <translation>Rufnummern, an die eine SMS mit dem Zustand des GSM-Wählgeräts gesendet wird</translation>
    </message>
    <message>
        <source>2. Number</source>
        <translation>2. Nummer</translation>
    </message>
    <message>
        <source>3. Number</source>
        <translation>3. Nummer</translation>
    </message>
    <message>
        <source>4. Number</source>
        <translation>4. Nummer</translation>
    </message>
    <message>
        <source>5. Number</source>
        <translation>5. Nummer</translation>
    </message>
    <message>
        <source>6. Number</source>
        <translation>6. Nummer</translation>
    </message>
    <message>
        <source>7. Number</source>
        <translation>7. Nummer</translation>
    </message>
    <message>
        <source>8. Number</source>
        <translation>8. Nummer</translation>
    </message>
    <message>
        <source>Phone numbers used for remote tapping / hearing</source>
        <translation>Rufnummern für das Fernmithören</translation>
    </message>
    <message>
        <source>Phone numbers which will control the output relay</source>
        <translation>Rufnummern, die das Ausgangsrelais steuern</translation>
    </message>
    <message>
        <source>Phone numbers which will control the GSM dialer in EGS mode</source>
        <translation>Rufnummern, die das GSM-Wählgerät im EGS-Modus steuern</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 1st input will be activated</source>
        <translation>Rufnummern, denen bei Aktivierung des 1. Eingangs die Sprachnachricht vorgespielt wird</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 2nd input will be activated</source>
        <translation>Rufnummern, denen bei Aktivierung des 2. Eingangs die Sprachnachricht vorgespielt wird</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 3rd input will be activated</source>
        <translation>Rufnummern, denen bei Aktivierung des 3. Eingangs die Sprachnachricht vorgespielt wird</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 4th input will be activated</source>
        <translation>Rufnummern, denen bei Aktivierung des 4. Eingangs die Sprachnachricht vorgespielt wird</translation>
    </message>
    <message>
        <source>Send every</source>
        <translation>Senden alle</translation>
    </message>
    <message>
        <source>(days)</source>
        <translation>(Tage)</translation>
    </message>
    <message>
        <source>Interval of automatic sending messages about GSM dialer status in days</source>
        <translation>Abstand des automatischen Versands der Zustandsmeldungen des GSM-Wählgeräts in Tagen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>(hour)</source>
        <translation>(Std.)</translation>
    </message>
    <message>
        <source>Time of automatic message sending about the GSM dialer status</source>
        <translation>Uhrzeit des automatischen Versands der Zustandsmeldung des GSM-Wählgeräts</translation>
    </message>
    <message>
        <source>Warnung auf</source>
        <translation>Warnung auf</translation>
    </message>
    <message>
        <source>den Kredit unter</source>
        <translation>den Kredit unter</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Output set time (sec.)</source>
        <translation>Schaltzeit des Ausgangs (s)</translation>
    </message>
    <message>
        <source>Output relay set time in seconds, max. 255 (0=bistable mode)</source>
        <translation>Schaltzeit des Ausgangsrelais in Sekunden, max. 255 (0 = bistabiler Betrieb)</translation>
    </message>
    <message>
        <source>1st phone number of central security control console</source>
        <translation>1. Rufnummer der Leitstelle</translation>
    </message>
    <message>
        <source>2nd phone number of central security control console</source>
        <translation>2. Rufnummer der Leitstelle</translation>
    </message>
    <message>
        <source>Objekt Code:</source>
        <translation>Objektcode:</translation>
    </message>
    <message>
        <source>Object code sended to central security control console</source>
        <translation>Objektcode, der an die Leitstelle gesendet wird</translation>
    </message>
    <message>
        <source>Event code - input activation  </source>
        <translation>Ereigniscode – Eingang aktiviert  </translation>
    </message>
    <message>
        <source>Event code - input deactivation</source>
        <translation>Ereigniscode – Eingang deaktiviert</translation>
    </message>
    <message>
        <source> Service codes                           </source>
        <translation> Servicecodes                            </translation>
    </message>
    <message>
        <source>Power failure</source>
        <translation>Netzausfall</translation>
    </message>
    <message>
        <source>Code sended to central security control console during main power failure</source>
        <translation>Code, der bei Netzausfall an die Leitstelle gesendet wird</translation>
    </message>
    <message>
        <source>Restoring power</source>
        <translation>Netzrückkehr</translation>
    </message>
    <message>
        <source>Code sended to central security control console during restoration of main power</source>
        <translation>Code, der bei Netzrückkehr an die Leitstelle gesendet wird</translation>
    </message>
    <message>
        <source>Automat. Test</source>
        <translation>Autom. Test</translation>
    </message>
    <message>
        <source>Code sended to central security control console during automatic test of connection</source>
        <translation>Code, der beim automatischen Verbindungstest an die Leitstelle gesendet wird</translation>
    </message>
    <message>
        <source>Armed</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Code sended to central security control console by setting up to the guarding mode(only in EGS mode)</source>
        <translation>Code, der beim Scharfschalten an die Leitstelle gesendet wird (nur im EGS-Modus)</translation>
    </message>
    <message>
        <source>Disarmed</source>
        <translation>Unscharf</translation>
    </message>
    <message>
        <source>Code sended to central security control console by switching off to the guarding mode (only in EGS mode)</source>
        <translation>Code, der beim Unscharfschalten an die Leitstelle gesendet wird (nur im EGS-Modus)</translation>
    </message>
    <message>
        <source>Input type                                </source>
        <translation>Eingangstyp                               </translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Schließer (NO)</translation>
    </message>
    <message>
        <source>Optional input type normal open/normal close</source>
        <translation>Wählbarer Eingangstyp: Schließer (NO)/Öffner (NC)</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Öffner (NC)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Read data from dialer</source>
        <translation>Daten aus Wählgerät lesen</translation>
    </message>
    <message>
        <source>Send data to dialer</source>
        <translation>Daten an Wählgerät senden</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verbindungstest</translation>
    </message>
    <message>
        <source>Pass %1 of at most %2: 1 field not yet confirmed</source>
        <translation>Durchgang %1 von höchstens %2: 1 Feld noch nicht bestätigt</translation>
    </message>
    <message numerus="yes">
        <source>Pass %1 of at most %2: %n fields not yet confirmed</source>
        <translation>
            <numerusform>Durchgang %1 von höchstens %2: %n Feld noch nicht bestätigt</numerusform>
            <numerusform>Durchgang %1 von höchstens %2: %n Felder noch nicht bestätigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FailedRead</name>
    <message>
        <source>&amp;Open as far as confirmed</source>
        <translation>&amp;Öffnen, soweit bestätigt</translation>
    </message>
    <message>
        <source>Read again with &amp;more passes</source>
        <translation>Erneut lesen mit &amp;mehr Durchgängen</translation>
    </message>
    <message>
        <source>1 field of this form was not confirmed by the read: it still holds the form&apos;s earlier value, which the dialer may not hold.</source>
        <translation>1 Feld dieses Formulars hat das Lesen nicht bestätigt: Es enthält noch den früheren Wert des Formulars, den das Wählgerät vielleicht nicht hat.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of this form were not confirmed by the read: they still hold the form&apos;s earlier values, which the dialer may not hold.</source>
        <translation>
            <numerusform>%n Feld dieses Formulars hat das Lesen nicht bestätigt: Es enthält noch den früheren Wert des Formulars, den das Wählgerät vielleicht nicht hat.</numerusform>
            <numerusform>%n Felder dieses Formulars hat das Lesen nicht bestätigt: Sie enthalten noch die früheren Werte des Formulars, die das Wählgerät vielleicht nicht hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the form all the same?</source>
        <translation>Das Formular trotzdem speichern?</translation>
    </message>
    <message>
        <source>Send the form to the dialer all the same?</source>
        <translation>Das Formular trotzdem an das Wählgerät senden?</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Tarvel files(*.tvl);;All files (*.*)</source>
        <translation>Tarvel-Dateien (*.tvl);;Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>FormLook</name>
    <message>
        <source> Ph. num. for SMS </source>
        <translation> Rufnr. für SMS </translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status inputs</source>
        <translation>Rufnummern, an die bei Zustandsänderung der Eingänge eine SMS gesendet wird</translation>
    </message>
    <message>
        <source> Ph. num. for voice messages </source>
        <translation> Rufnr. für Sprachnachr. </translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages</source>
        <translation>Rufnummern, denen die Sprachnachricht vorgespielt wird</translation>
    </message>
    <message>
        <source> Ph. numbers for controlling </source>
        <translation> Rufnr. zur Steuerung </translation>
    </message>
    <message>
        <source>Berechtigte Nummern zur Fernsteuerung das Relais und das Wählgerät im EGS mode</source>
        <translation>Berechtigte Nummern zur Fernsteuerung des Relais und des Wählgeräts im EGS-Modus</translation>
    </message>
    <message>
        <source> Ph. numbers for status SMS  </source>
        <translation> Rufnr. für Status-SMS       </translation>
    </message>
    <message>
        <source>Phone number to which will be sent SMS with the status of GSM dialer</source>
        <translation>Rufnummern, an die eine SMS mit dem Zustand des GSM-Wählgeräts gesendet wird</translation>
    </message>
    <message>
        <source> Ph. num for remote hearing </source>
        <translation> Rufnr. zum Mithören </translation>
    </message>
    <message>
        <source>Phone numbers used for remote tapping / hearing</source>
        <translation>Rufnummern für das Fernmithören</translation>
    </message>
    <message>
        <source>Central security control console</source>
        <translation>Leitstelle</translation>
    </message>
    <message>
        <source>EGS</source>
        <translation>EGS</translation>
    </message>
    <message>
        <source> Text SMS when input </source>
        <translation> SMS-Text bei Eingang </translation>
    </message>
    <message>
        <source>Text SMS which will be sent when changing status inputs</source>
        <translation>SMS-Text, der bei Zustandsänderung der Eingänge gesendet wird</translation>
    </message>
    <message>
        <source> SMS for controlling </source>
        <translation> SMS zur Steuerung </translation>
    </message>
    <message>
        <source>Text messages which will control the output relay and GSM dialer in EGS mode</source>
        <translation>SMS-Texte, die das Ausgangsrelais und das GSM-Wählgerät im EGS-Modus steuern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Saves the configuration data to the hard drive (Alt+S)</source>
        <translation>Speichert die Konfiguration auf der Festplatte (Alt+S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Load saved configuration data from the hard drive to the form (Alt+O)</source>
        <translation>Lädt eine gespeicherte Konfiguration von der Festplatte in das Formular (Alt+F)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>Read configuration data from dialer (Alt + R)</source>
        <translation>Liest die Konfiguration aus dem Wählgerät (Alt+L)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>L&amp;eeren</translation>
    </message>
    <message>
        <source>Clear programming form (Alt+L)</source>
        <translation>Leert das Programmierformular (Alt+E)</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>Se&amp;nden</translation>
    </message>
    <message>
        <source>Sends configuration data to the GSM dialer (Alt+E)</source>
        <translation>Sendet die Konfiguration an das GSM-Wählgerät (Alt+N)</translation>
    </message>
    <message>
        <source>Power failure codes, restoration of power and automatic test of connection</source>
        <translation>Codes für Netzausfall, Netzrückkehr und automatischen Verbindungstest</translation>
    </message>
    <message>
        <source>Programmer for Tarvel</source>
        <translation>Programmierung für Tarvel</translation>
    </message>
    <message>
        <source>Port, used for connecting GSM dialer programming cable</source>
        <translation>Port, an dem das Programmierkabel des GSM-Wählgeräts angeschlossen ist</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Waiting for answer...</source>
        <translation>Warten auf Antwort...</translation>
    </message>
    <message>
        <source>Sending data to dialer...</source>
        <translation>Daten werden an das Wählgerät gesendet...</translation>
    </message>
    <message>
        <source>Reading data from dialer... </source>
        <translation>Daten werden aus dem Wählgerät gelesen... </translation>
    </message>
    <message>
        <source>Writing not completed!</source>
        <translation>Schreiben nicht abgeschlossen!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The dialer now holds part of the old and part of the new configuration and must be sent again.</source>
        <translation>Das Wählgerät enthält jetzt einen Teil der alten und einen Teil der neuen Konfiguration und muss erneut beschrieben werden.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The dialer did not answer.</source>
        <translation>Das Wählgerät hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The dialer does not confirm record %1 of %2.</source>
        <translation>Das Wählgerät bestätigt Datensatz %1 von %2 nicht.</translation>
    </message>
    <message>
        <source>The dialer stopped answering at record %1 of %2.</source>
        <translation>Das Wählgerät hat bei Datensatz %1 von %2 aufgehört zu antworten.</translation>
    </message>
    <message>
        <source>The dialer stopped answering after %1 of %2 records, so nothing was read.</source>
        <translation>Das Wählgerät hat nach %1 von %2 Datensätzen aufgehört zu antworten, daher wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>The dialer&apos;s answers came out of step after a stray byte on the line, so nothing was read. Read again.</source>
        <translation>Die Antworten des Wählgeräts sind nach einem verirrten Byte auf der Leitung aus dem Takt geraten, daher wurde nichts gelesen. Lesen Sie erneut.</translation>
    </message>
    <message>
        <source>The connection to the dialer was lost.</source>
        <translation>Die Verbindung zum Wählgerät ist abgebrochen.</translation>
    </message>
    <message>
        <source>Check the cable and that the dialer is powered.</source>
        <translation>Prüfen Sie das Kabel und die Stromversorgung des Wählgeräts.</translation>
    </message>
    <message>
        <source>Check that the cable is plugged in and that the right port is chosen.</source>
        <translation>Prüfen Sie, ob das Kabel eingesteckt und der richtige Port gewählt ist.</translation>
    </message>
    <message>
        <source>Correct the field and send again.</source>
        <translation>Korrigieren Sie das Feld und senden Sie erneut.</translation>
    </message>
    <message>
        <source>The cable or its connector is the likely cause: check them and read again.</source>
        <translation>Wahrscheinlich liegt es am Kabel oder seinem Stecker: Prüfen Sie beide und lesen Sie erneut.</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation>Lesen ...</translation>
    </message>
    <message>
        <source>Sending ...</source>
        <translation>Senden ...</translation>
    </message>
    <message>
        <source>Specified device not found (%1).</source>
        <translation>Angegebenes Gerät nicht gefunden (%1).</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nach %1 nicht möglich</translation>
    </message>
    <message>
        <source>%1 is not a configuration file</source>
        <translation>%1 ist keine Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Unable to write to %1, nor to a new file beside it or in the temporary folder</source>
        <translation>Schreiben nach %1 nicht möglich, auch nicht in eine neue Datei daneben oder im temporären Ordner</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source>%1 holds the port; %2</source>
        <translation>%1 belegt den Port; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The port is in use by %1; close it and try again.</source>
        <translation>Der Port wird von %1 verwendet; schließen Sie das Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Another program is using the port, probably ModemManager, which takes USB serial adapters; %1</source>
        <translation>Ein anderes Programm verwendet den Port, wahrscheinlich ModemManager, der USB-Seriell-Adapter belegt; %1</translation>
    </message>
    <message>
        <source>Another program is using the port; close it and try again.</source>
        <translation>Ein anderes Programm verwendet den Port; schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Only %1 may use the device.</source>
        <translation>Nur %1 darf das Gerät verwenden.</translation>
    </message>
    <message>
        <source>You are in the group %1, which may use the device, but this session started before you joined it: log out and in again.</source>
        <translation>Sie sind in der Gruppe %1, die das Gerät verwenden darf, aber diese Sitzung begann, bevor Sie beigetreten sind: Melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>The device belongs to the group %1: join it with &apos;sudo usermod -aG %1 %2&apos;, then log out and in again.</source>
        <translation>Das Gerät gehört der Gruppe %1: Treten Sie ihr mit &apos;sudo usermod -aG %1 %2&apos; bei, melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>&apos;sudo systemctl stop ModemManager&apos; makes it leave the port alone.</source>
        <translation>&apos;sudo systemctl stop ModemManager&apos; sorgt dafür, dass er den Port freigibt.</translation>
    </message>
    <message>
        <source>The cable was unplugged, or the port has gone: plug the cable in and choose its port again.</source>
        <translation>Das Kabel wurde abgezogen oder der Port ist verschwunden: Stecken Sie das Kabel ein und wählen Sie seinen Port erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t open specified device %1 (Error %2, %3)</source>
        <translation>Das angegebene Gerät %1 kann nicht geöffnet werden (Fehler %2, %3)</translation>
    </message>
    <message>
        <source>Write error (%1), %2</source>
        <translation>Schreibfehler (%1), %2</translation>
    </message>
    <message>
        <source>Stopped before the send.</source>
        <translation>Vor dem Senden angehalten.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>No row left.</source>
        <translation>Keine Zeile mehr.</translation>
    </message>
    <message>
        <source>Waiting for a dialer.</source>
        <translation>Warten auf ein Wählgerät.</translation>
    </message>
    <message>
        <source>Sending row %1.</source>
        <translation>Zeile %1 wird gesendet.</translation>
    </message>
    <message>
        <source>Reading row %1 back.</source>
        <translation>Zeile %1 wird zurückgelesen.</translation>
    </message>
    <message>
        <source>The read-back did not start: %1</source>
        <translation>Das Rücklesen begann nicht: %1</translation>
    </message>
    <message>
        <source>The dialer holds other values than were sent in 1 field.</source>
        <translation>Das Wählgerät hat in 1 Feld andere Werte als gesendet.</translation>
    </message>
    <message>
        <source>The dialer holds other values than were sent in %1 fields.</source>
        <translation>Das Wählgerät hat in %1 Feldern andere Werte als gesendet.</translation>
    </message>
    <message>
        <source>The configuration was sent, but the read-back could not confirm it: %1</source>
        <translation>Die Konfiguration wurde gesendet, aber das Rücklesen konnte sie nicht bestätigen: %1</translation>
    </message>
    <message>
        <source>Row %1 done; unplug the dialer.</source>
        <translation>Zeile %1 fertig; Wählgerät abstecken.</translation>
    </message>
    <message>
        <source>Row %1 not done: %2</source>
        <translation>Zeile %1 nicht fertig: %2</translation>
    </message>
    <message>
        <source>Row %1 not done: %2 Unplug the dialer.</source>
        <translation>Zeile %1 nicht fertig: %2 Wählgerät abstecken.</translation>
    </message>
    <message>
        <source>No snapshot %1 in the history</source>
        <translation>Keine Momentaufnahme %1 im Verlauf</translation>
    </message>
    <message>
        <source>History entry %1 is damaged: %2</source>
        <translation>Verlaufseintrag %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>its record is a link</source>
        <translation>sein Datensatz ist ein Link</translation>
    </message>
    <message>
        <source>it names another id</source>
        <translation>er nennt eine andere Kennung</translation>
    </message>
    <message>
        <source>its configuration file is missing</source>
        <translation>seine Konfigurationsdatei fehlt</translation>
    </message>
    <message>
        <source>its configuration file is a link</source>
        <translation>seine Konfigurationsdatei ist ein Link</translation>
    </message>
    <message>
        <source>its configuration file cannot be read</source>
        <translation>seine Konfigurationsdatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its configuration file is not a configuration file</source>
        <translation>seine Konfigurationsdatei ist keine Konfigurationsdatei</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass %n answers of the dialer that named no field did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Nach einem ungeprüften Durchgang kam %n Antwort des Wählgeräts ohne Feldangabe nicht vollständig an, daher wurde nichts gelesen.</numerusform>
            <numerusform>Nach einem ungeprüften Durchgang kamen %n Antworten des Wählgeräts ohne Feldangabe nicht vollständig an, daher wurde nichts gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes %n answers of the dialer that named no field still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>Nach %1 Durchgängen stimmt %n Antwort des Wählgeräts ohne Feldangabe noch immer nicht überein, daher wurde nichts gelesen.</numerusform>
            <numerusform>Nach %1 Durchgängen stimmen %n Antworten des Wählgeräts ohne Feldangabe noch immer nicht überein, daher wurde nichts gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass the dialer&apos;s answers for %n fields did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Nach einem ungeprüften Durchgang kamen die Antworten des Wählgeräts zu %n Feld nicht vollständig an, daher wurde nichts gelesen.</numerusform>
            <numerusform>Nach einem ungeprüften Durchgang kamen die Antworten des Wählgeräts zu %n Feldern nicht vollständig an, daher wurde nichts gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>Nach %1 Durchgängen stimmen die Antworten des Wählgeräts zu %n Feld noch immer nicht überein, daher wurde nichts gelesen.</numerusform>
            <numerusform>Nach %1 Durchgängen stimmen die Antworten des Wählgeräts zu %n Feldern noch immer nicht überein, daher wurde nichts gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass the dialer&apos;s answers for %n fields and %1 that named no field did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Nach einem ungeprüften Durchgang kamen die Antworten des Wählgeräts zu %n Feld und %1 ohne Feldangabe nicht vollständig an, daher wurde nichts gelesen.</numerusform>
            <numerusform>Nach einem ungeprüften Durchgang kamen die Antworten des Wählgeräts zu %n Feldern und %1 ohne Feldangabe nicht vollständig an, daher wurde nichts gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields and %2 that named no field still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>Nach %1 Durchgängen stimmen die Antworten des Wählgeräts zu %n Feld und %2 ohne Feldangabe noch immer nicht überein, daher wurde nichts gelesen.</numerusform>
            <numerusform>Nach %1 Durchgängen stimmen die Antworten des Wählgeräts zu %n Feldern und %2 ohne Feldangabe noch immer nicht überein, daher wurde nichts gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration was sent, but reading it back did not confirm what the dialer holds.</source>
        <translation>Die Konfiguration wurde gesendet, aber das Lesen zur Kontrolle hat nicht bestätigt, was das Wählgerät enthält.</translation>
    </message>
    <message>
        <source>Read the dialer back again before relying on it.</source>
        <translation>Lesen Sie das Wählgerät erneut zur Kontrolle, bevor Sie sich darauf verlassen.</translation>
    </message>
    <message>
        <source>no &quot;%1&quot;</source>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the wrong type</source>
        <translation>„%1“ hat den falschen Typ</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>kein JSON</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>a format this program does not know</source>
        <translation>ein Format, das dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>&quot;timeUtc&quot; is no UTC time</source>
        <translation>„timeUtc“ ist keine UTC-Zeit</translation>
    </message>
    <message>
        <source>&quot;direction&quot; is neither read nor sent</source>
        <translation>„direction“ ist weder read noch sent</translation>
    </message>
    <message>
        <source>No template %1 in %2</source>
        <translation>Keine Vorlage %1 in %2</translation>
    </message>
    <message>
        <source>%1 is not a template</source>
        <translation>%1 ist keine Vorlage</translation>
    </message>
    <message>
        <source>%1; it is not listed</source>
        <translation>%1; er wird nicht aufgeführt</translation>
    </message>
    <message>
        <source>Unable to read the history folder %1</source>
        <translation>Der Verlaufsordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Der Ordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unless a braille display is used, remove brltty with &apos;sudo apt remove brltty&apos;, then unplug the cable and plug it in again.</source>
        <translation>Wenn keine Braillezeile benutzt wird, entfernen Sie brltty mit &apos;sudo apt remove brltty&apos;, dann ziehen Sie das Kabel ab und stecken es wieder ein.</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>kein Treiber</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>The adapter is an FTDI chip whose product id reads 0000: a driver has erased it, so no driver takes the chip.</source>
        <translation>Der Adapter ist ein FTDI-Chip mit der Produkt-ID 0000: Ein Treiber hat sie gelöscht, daher übernimmt kein Treiber den Chip.</translation>
    </message>
    <message>
        <source>Write the product id 6001 back with FTDI&apos;s FT_Prog, or use another cable.</source>
        <translation>Schreiben Sie die Produkt-ID 6001 mit FT_Prog von FTDI zurück, oder verwenden Sie ein anderes Kabel.</translation>
    </message>
    <message>
        <source>brltty, the braille display service, is set to take adapters of this kind (%1) when they are plugged in; the port then disappears.</source>
        <translation>brltty, der Dienst für Braillezeilen, ist so eingestellt, dass er Adapter dieser Art (%1) beim Einstecken übernimmt; der Port verschwindet dann.</translation>
    </message>
    <message>
        <source>brltty, the braille display service, has taken the adapter (%1), so it has no port.</source>
        <translation>brltty, der Dienst für Braillezeilen, hat den Adapter (%1) übernommen, daher hat er keinen Port.</translation>
    </message>
    <message>
        <source>No driver has taken the adapter (%1), so it has no port.</source>
        <translation>Kein Treiber hat den Adapter (%1) übernommen, daher hat er keinen Port.</translation>
    </message>
    <message>
        <source>This system has no driver for it: use a cable with an FTDI, Silicon Labs CP210x or WCH CH340 chip.</source>
        <translation>Dieses System hat keinen Treiber dafür: Verwenden Sie ein Kabel mit einem Chip von FTDI, Silicon Labs CP210x oder WCH CH340.</translation>
    </message>
    <message>
        <source>Load its driver with &apos;sudo modprobe %1&apos;, then unplug the cable and plug it in again.</source>
        <translation>Laden Sie seinen Treiber mit &apos;sudo modprobe %1&apos;, dann ziehen Sie das Kabel ab und stecken es wieder ein.</translation>
    </message>
    <message>
        <source>The Prolific driver (%1) refuses this chip (problem code 10): it is a counterfeit or end-of-life PL2303.</source>
        <translation>Der Prolific-Treiber (%1) lehnt diesen Chip ab (Problemcode 10): Es ist eine Fälschung oder ein abgekündigter PL2303.</translation>
    </message>
    <message>
        <source>Use a cable with a genuine chip (FTDI, Silicon Labs CP210x or WCH CH340), or install an older Prolific driver that still takes this chip.</source>
        <translation>Verwenden Sie ein Kabel mit einem echten Chip (FTDI, Silicon Labs CP210x oder WCH CH340), oder installieren Sie einen älteren Prolific-Treiber, der diesen Chip noch annimmt.</translation>
    </message>
    <message>
        <source>The adapter (%1) has no COM port: Device Manager reports problem code %2 (driver: %3).</source>
        <translation>Der Adapter (%1) hat keinen COM-Port: Der Geräte-Manager meldet Problemcode %2 (Treiber: %3).</translation>
    </message>
    <message>
        <source>The adapter (%1) has no COM port (driver: %2).</source>
        <translation>Der Adapter (%1) hat keinen COM-Port (Treiber: %2).</translation>
    </message>
    <message>
        <source>Install the driver from the adapter&apos;s maker (Windows Update offers it for most chips), then unplug the cable and plug it in again.</source>
        <translation>Installieren Sie den Treiber des Adapterherstellers (Windows Update bietet ihn für die meisten Chips an), dann ziehen Sie das Kabel ab und stecken es wieder ein.</translation>
    </message>
    <message>
        <source>Another program holds the port.</source>
        <translation>Ein anderes Programm belegt den Port.</translation>
    </message>
    <message>
        <source>You may not open the port.</source>
        <translation>Sie dürfen den Port nicht öffnen.</translation>
    </message>
    <message>
        <source>Ask the computer&apos;s administrator for the right to use %1.</source>
        <translation>Bitten Sie den Administrator des Computers um das Recht, %1 zu benutzen.</translation>
    </message>
    <message>
        <source>ModemManager runs and is not told to leave this port alone: it may send modem commands that disturb the dialer.</source>
        <translation>ModemManager läuft und ist nicht angewiesen, diesen Port in Ruhe zu lassen: Er kann Modembefehle senden, die das Wählgerät stören.</translation>
    </message>
    <message>
        <source>Stop it with &apos;sudo systemctl stop ModemManager&apos;, or reinstall this program&apos;s package, whose rule tells ModemManager to leave known cables alone, and plug the cable in again.</source>
        <translation>Beenden Sie ihn mit &apos;sudo systemctl stop ModemManager&apos;, oder installieren Sie das Paket dieses Programms neu, dessen Regel ModemManager bekannte Kabel in Ruhe lassen lässt, und stecken Sie das Kabel wieder ein.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which the site library does not take</source>
        <translation>%1 ist ein symbolischer Link, den die Objektbibliothek nicht annimmt</translation>
    </message>
    <message>
        <source>The name of %1 is not valid text; its letters may show wrong</source>
        <translation>Der Name von %1 ist kein gültiger Text; seine Buchstaben werden womöglich falsch angezeigt</translation>
    </message>
    <message>
        <source>More than one site is named %1: %2</source>
        <translation>Mehrere Objekte heißen %1: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read; nothing was written to it</source>
        <translation>%1 wurde inzwischen von einem anderen Programm geändert; nichts wurde hineingeschrieben</translation>
    </message>
    <message>
        <source>Stopped before the read-back; sent, not confirmed.</source>
        <translation>Vor dem Rücklesen angehalten; gesendet, nicht bestätigt.</translation>
    </message>
    <message>
        <source>Waiting for the port %1 to be plugged in.</source>
        <translation>Warten, bis der Port %1 angeschlossen wird.</translation>
    </message>
    <message>
        <source>Stopped during the read-back; sent, not confirmed.</source>
        <translation>Während des Rücklesens angehalten; gesendet, nicht bestätigt.</translation>
    </message>
    <message>
        <source>Waiting for a row: the rows left are under way on other ports.</source>
        <translation>Warten auf eine Zeile: Die übrigen Zeilen laufen an anderen Ports.</translation>
    </message>
    <message>
        <source>%1 is not a phone number&apos;s character (0-9, +, *, #): no read of the dialer could be confirmed</source>
        <translation>%1 ist kein Zeichen einer Telefonnummer (0-9, +, *, #): kein Lesen des Wählgeräts ließe sich bestätigen</translation>
    </message>
    <message>
        <source>character %1 is the control character %2, which a text cannot hold: no read of the dialer could be confirmed</source>
        <translation>Zeichen %1 ist das Steuerzeichen %2, das ein Text nicht enthalten kann: kein Lesen des Wählgeräts ließe sich bestätigen</translation>
    </message>
    <message>
        <source>its record goes to an address the dialer does not answer from</source>
        <translation>sein Datensatz geht an eine Adresse, von der das Wählgerät nicht antwortet</translation>
    </message>
    <message>
        <source>%1 characters: no read of the dialer could be confirmed with a text of more than %2</source>
        <translation>%1 Zeichen: bei einem Text von mehr als %2 Zeichen ließe sich kein Lesen des Wählgeräts bestätigen</translation>
    </message>
    <message>
        <source>character %1 is the control character %2, which a text cannot hold</source>
        <translation>Zeichen %1 ist das Steuerzeichen %2, das ein Text nicht enthalten kann</translation>
    </message>
    <message>
        <source>a read would give back %1</source>
        <translation>ein Lesen gäbe %1 zurück</translation>
    </message>
    <message>
        <source>the dialer&apos;s answers gave this field twice; the form holds the later value</source>
        <translation>die Antworten des Wählgeräts enthielten dieses Feld zweimal; das Formular hält den späteren Wert</translation>
    </message>
    <message>
        <source>the dialer&apos;s text ended before its last part came; the field keeps the value it had</source>
        <translation>der Text des Wählgeräts endete, bevor sein letzter Teil kam; das Feld behält seinen bisherigen Wert</translation>
    </message>
    <message>
        <source>After %1 passes the dialer&apos;s answers changed between passes, so nothing was read.</source>
        <translation>Nach %1 Durchgängen haben sich die Antworten des Wählgeräts zwischen den Durchgängen geändert, daher wurde nichts gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields changed between passes, so nothing was read.</source>
        <translation>
            <numerusform>Nach %1 Durchgängen haben sich die Antworten des Wählgeräts für %n Feld zwischen den Durchgängen geändert, daher wurde nichts gelesen.</numerusform>
            <numerusform>Nach %1 Durchgängen haben sich die Antworten des Wählgeräts für %n Felder zwischen den Durchgängen geändert, daher wurde nichts gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make sure nothing changes the dialer&apos;s settings while it is read, and read again; if the answers change again, check the cable.</source>
        <translation>Stellen Sie sicher, dass nichts die Einstellungen des Wählgeräts ändert, während es gelesen wird, und lesen Sie erneut; ändern sich die Antworten wieder, prüfen Sie das Kabel.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is not written through</source>
        <translation>%1 ist ein symbolischer Link, durch den nicht geschrieben wird</translation>
    </message>
    <message>
        <source>Row %1 was programmed and confirmed, and has changed since</source>
        <translation>Zeile %1 wurde programmiert und bestätigt und hat sich seitdem geändert</translation>
    </message>
    <message>
        <source>no site or file %1</source>
        <translation>kein Objekt und keine Datei %1</translation>
    </message>
    <message>
        <source>no template %1</source>
        <translation>keine Vorlage %1</translation>
    </message>
    <message>
        <source>header: %1</source>
        <translation>Kopfzeile: %1</translation>
    </message>
    <message>
        <source>header, %1: %2</source>
        <translation>Kopfzeile, %1: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <source>no site or template column</source>
        <translation>keine Spalte site oder template</translation>
    </message>
    <message>
        <source>a column without a name</source>
        <translation>eine Spalte ohne Namen</translation>
    </message>
    <message>
        <source>the column is given twice</source>
        <translation>die Spalte steht zweimal da</translation>
    </message>
    <message>
        <source>no field has this key</source>
        <translation>kein Feld hat diesen Schlüssel</translation>
    </message>
    <message>
        <source>no site named</source>
        <translation>kein Objekt angegeben</translation>
    </message>
    <message>
        <source>no template named</source>
        <translation>keine Vorlage angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a letter %2 has no byte for</source>
        <translation>„%1“ enthält einen Buchstaben, für den %2 kein Byte hat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither 1 nor 0</source>
        <translation>„%1“ ist weder 1 noch 0</translation>
    </message>
    <message>
        <source>%1 cells under %2 columns</source>
        <translation>%1 Zellen unter %2 Spalten</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Skipped.</source>
        <translation>Übersprungen.</translation>
    </message>
    <message>
        <source>Not sent.</source>
        <translation>Nicht gesendet.</translation>
    </message>
    <message>
        <source>row %1 (%2): %3</source>
        <translation>Zeile %1 (%2): %3</translation>
    </message>
    <message>
        <source>row %1 (%2) on %3: %4</source>
        <translation>Zeile %1 (%2) an %3: %4</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>Move it away to start the plan afresh.</source>
        <translation>Verschieben Sie sie, um den Plan neu zu beginnen.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Restore the row, or move %1 away to start the plan afresh.</source>
        <translation>Stellen Sie die Zeile wieder her, oder verschieben Sie %1, um den Plan neu zu beginnen.</translation>
    </message>
    <message>
        <source>The trace of row %1 was not kept: %2</source>
        <translation>Die Aufzeichnung von Zeile %1 wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>Row %1 was not kept in the history: %2</source>
        <translation>Zeile %1 wurde nicht im Verlauf festgehalten: %2</translation>
    </message>
    <message>
        <source>A lane&apos;s trace was not kept: %1</source>
        <translation>Die Aufzeichnung eines Ports wurde nicht gespeichert: %1</translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields agree on values a read cannot take, so nothing was read.</source>
        <translation>
            <numerusform>Nach %1 Durchgängen stimmen die Antworten des Wählgeräts für %n Feld in einem Wert überein, den das Lesen nicht übernehmen kann, daher wurde nichts gelesen.</numerusform>
            <numerusform>Nach %1 Durchgängen stimmen die Antworten des Wählgeräts für %n Felder in Werten überein, die das Lesen nicht übernehmen kann, daher wurde nichts gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Send the dialer a configuration the program has checked, then read again.</source>
        <translation>Senden Sie dem Wählgerät eine vom Programm geprüfte Konfiguration und lesen Sie dann erneut.</translation>
    </message>
    <message>
        <source>There is no port %1 on this computer.</source>
        <translation>Dieser Computer hat keinen Port %1.</translation>
    </message>
    <message>
        <source>Plug the cable in and name its port again; &apos;tarvel ports&apos; lists the ports.</source>
        <translation>Stecken Sie das Kabel ein und geben Sie seinen Port erneut an; &apos;tarvel ports&apos; listet die Ports auf.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not kept: the number before it in the list is empty</source>
        <translation>„%1“ bleibt nicht erhalten: die Nummer davor in der Liste ist leer</translation>
    </message>
    <message>
        <source>%1: the template sets &apos;%2&apos;, which is no field</source>
        <translation>%1: Die Vorlage setzt „%2“, das kein Feld ist</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not kept: the number before it in the list is empty</source>
        <translation>Das Feld „%1“ bleibt nicht erhalten: die Nummer davor in der Liste ist leer</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not kept: the number before it in the list is empty</source>
        <translation>%1: Das Feld „%2“ bleibt nicht erhalten: die Nummer davor in der Liste ist leer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; would be emptied: the number before it in the list is emptied</source>
        <translation>Das Feld „%1“ würde geleert: die Nummer davor in der Liste wird geleert</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; would be emptied: the number before it in the list is emptied</source>
        <translation>%1: Das Feld „%2“ würde geleert: die Nummer davor in der Liste wird geleert</translation>
    </message>
    <message>
        <source>Batch %1, row %2, site %3</source>
        <translation>Stapel %1, Zeile %2, Objekt %3</translation>
    </message>
    <message>
        <source>%1 is being written by %2 on computer %3 (process %4, since %5); nothing was written to it</source>
        <translation>%1 wird gerade von %2 auf dem Computer %3 geschrieben (Prozess %4, seit %5); nichts wurde hineingeschrieben</translation>
    </message>
    <message>
        <source>%1 is being written by another program; nothing was written to it</source>
        <translation>%1 wird gerade von einem anderen Programm geschrieben; nichts wurde hineingeschrieben</translation>
    </message>
    <message numerus="yes">
        <source>%n characters; the dialer takes %1</source>
        <translation>
            <numerusform>%n Zeichen; das Wählgerät nimmt %1</numerusform>
            <numerusform>%n Zeichen; das Wählgerät nimmt %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not hexadecimal; the dialer would get 0 for it</source>
        <translation>%1 ist nicht hexadezimal; das Wählgerät bekäme dafür 0</translation>
    </message>
    <message numerus="yes">
        <source>%n characters; the dialer&apos;s records carry %1 and a read gives back %2</source>
        <translation>
            <numerusform>%n Zeichen; die Datensätze des Wählgeräts fassen %1, ein Lesen liefert %2 zurück</numerusform>
            <numerusform>%n Zeichen; die Datensätze des Wählgeräts fassen %1, ein Lesen liefert %2 zurück</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters; a read gives back %1</source>
        <translation>
            <numerusform>%n Zeichen; ein Lesen liefert %1 zurück</numerusform>
            <numerusform>%n Zeichen; ein Lesen liefert %1 zurück</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a quoted field does not end</source>
        <translation>ein Feld in Anführungszeichen endet nicht</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>Text nach einem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>ein Anführungszeichen in einem Feld, das nicht mit einem beginnt</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1 is not a CSV file: %2</source>
        <translation>%1 ist keine CSV-Datei: %2</translation>
    </message>
    <message>
        <source>%1 has no header row</source>
        <translation>%1 hat keine Kopfzeile</translation>
    </message>
</context>
<context>
    <name>NumberMend</name>
    <message>
        <source> (hidden field %1)</source>
        <translation> (verborgenes Feld %1)</translation>
    </message>
    <message>
        <source>This field is not on the form, so it cannot be corrected there. Set it to %1, the nearest allowed value?</source>
        <translation>Dieses Feld steht nicht im Formular und kann dort nicht korrigiert werden. Auf %1 setzen, den nächsten erlaubten Wert?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range for &quot;%2&quot; (0 to %3)</source>
        <translation>&apos;%1&apos; liegt außerhalb des Bereichs für &quot;%2&quot; (0 bis %3)</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>A dialer inside the program, to try Send and Read without a cable</source>
        <translation>Ein Wählgerät im Programm, um Senden und Lesen ohne Kabel zu erproben</translation>
    </message>
    <message>
        <source>Demo dialer</source>
        <translation>Demo-Wählgerät</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Konfiguration speichern unter</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>Konfiguration öffnen</translation>
    </message>
    <message>
        <source>Compare with configuration</source>
        <translation>Mit Konfiguration vergleichen</translation>
    </message>
    <message>
        <source>Export sheet</source>
        <translation>Blatt exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>HTML-Dateien (*.html)</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>gewählt</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nicht gewählt</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>(sent, not saved)</source>
        <translation>(gesendet, nicht gespeichert)</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Bearbeiten: %1</translation>
    </message>
    <message>
        <source>(1 field not confirmed)</source>
        <translation>(1 Feld nicht bestätigt)</translation>
    </message>
    <message numerus="yes">
        <source>(%n fields not confirmed)</source>
        <translation>
            <numerusform>(%n Feld nicht bestätigt)</numerusform>
            <numerusform>(%n Felder nicht bestätigt)</numerusform>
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
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
</context>
<context>
    <name>ReadReport</name>
    <message>
        <source>The configuration was read, but the form cannot hold one value exactly as the dialer does:</source>
        <translation>Die Konfiguration wurde gelesen, aber das Formular kann einen Wert nicht genau so halten wie das Wählgerät:</translation>
    </message>
    <message numerus="yes">
        <source>The configuration was read, but the form cannot hold %n values exactly as the dialer does:</source>
        <translation>
            <numerusform>Die Konfiguration wurde gelesen, aber das Formular kann %n Wert nicht genau so halten wie das Wählgerät:</numerusform>
            <numerusform>Die Konfiguration wurde gelesen, aber das Formular kann %n Werte nicht genau so halten wie das Wählgerät:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendQuestion</name>
    <message>
        <source>The dialer cannot take this field whole:</source>
        <translation>Das Wählgerät kann dieses Feld nicht vollständig aufnehmen:</translation>
    </message>
    <message numerus="yes">
        <source>The dialer cannot take these %n fields whole:</source>
        <translation>
            <numerusform>Das Wählgerät kann dieses %n Feld nicht vollständig aufnehmen:</numerusform>
            <numerusform>Das Wählgerät kann diese %n Felder nicht vollständig aufnehmen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Send anyway, with these values cut or changed?</source>
        <translation>Trotzdem senden, mit diesen Werten gekürzt oder geändert?</translation>
    </message>
    <message>
        <source>Nothing was sent: the dialer could not give back this value as it stands.</source>
        <translation>Nichts wurde gesendet: Das Wählgerät könnte diesen Wert nicht so zurückgeben, wie er ist.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: the dialer could not give back these %n values as they stand.</source>
        <translation>
            <numerusform>Nichts wurde gesendet: Das Wählgerät könnte diesen %n Wert nicht so zurückgeben, wie er ist.</numerusform>
            <numerusform>Nichts wurde gesendet: Das Wählgerät könnte diese %n Werte nicht so zurückgeben, wie sie sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct and send again.</source>
        <translation>Korrigieren und erneut senden.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Stored in the dialer, not shown in the form</source>
        <translation>Im Wählgerät gespeichert, im Formular nicht angezeigt</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Site (name and address):</source>
        <translation>Objekt (Name und Anschrift):</translation>
    </message>
    <message>
        <source>Dialer serial number / SIM card:</source>
        <translation>Seriennummer des Wählgeräts / SIM-Karte:</translation>
    </message>
    <message>
        <source>Installer (name, company):</source>
        <translation>Errichter (Name, Firma):</translation>
    </message>
    <message>
        <source>Date and signature:</source>
        <translation>Datum und Unterschrift:</translation>
    </message>
    <message>
        <source>(not saved to a file)</source>
        <translation>(nicht in einer Datei gespeichert)</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Konfigurationsblatt</translation>
    </message>
    <message>
        <source>Tarvel GSM dialer</source>
        <translation>GSM-Wählgerät Tarvel</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Written by Programmer for Tarvel.</source>
        <translation>Erstellt mit Programmierung für Tarvel.</translation>
    </message>
</context>
<context>
    <name>TextBytes</name>
    <message>
        <source>left out: %1</source>
        <translation>weggelassen: %1</translation>
    </message>
    <message>
        <source>Not in %1: %2</source>
        <translation>Nicht in %1: %2</translation>
    </message>
    <message>
        <source>%1 (Central European)</source>
        <translation>%1 (Mitteleuropäisch)</translation>
    </message>
    <message>
        <source>%1 (Cyrillic)</source>
        <translation>%1 (Kyrillisch)</translation>
    </message>
    <message>
        <source>%1 (Western European)</source>
        <translation>%1 (Westeuropäisch)</translation>
    </message>
    <message>
        <source>%1 (Baltic)</source>
        <translation>%1 (Baltisch)</translation>
    </message>
</context>
<context>
    <name>tarvel::app::Program</name>
    <message>
        <source>The folder %1 beside this copy&apos;s programs cannot be written. The history and the site library are kept in your profile, in %2.</source>
        <translation>In den Ordner %1 neben den Programmen dieser Kopie kann nicht geschrieben werden. Der Verlauf und die Objektbibliothek werden in Ihrem Profil gespeichert, in %2.</translation>
    </message>
    <message>
        <source>The program stopped unexpectedly the last time it ran. A record of it was kept on this computer, in %1. Nothing was sent anywhere; a support report includes the record.</source>
        <translation>Das Programm wurde beim letzten Mal unerwartet beendet. Ein Protokoll davon wurde auf diesem Computer gespeichert, in %1. Es wurde nichts versendet; ein Supportbericht enthält das Protokoll.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ApplyTemplateDialog</name>
    <message>
        <source>Apply template %1</source>
        <translation>Vorlage %1 anwenden</translation>
    </message>
    <message>
        <source>The form already holds every value the template %1 sets.</source>
        <translation>Das Formular enthält bereits jeden Wert, den die Vorlage %1 setzt.</translation>
    </message>
    <message>
        <source>The template %1 changes this field.</source>
        <translation>Die Vorlage %1 ändert dieses Feld.</translation>
    </message>
    <message>
        <source>The template %1 changes these %2 fields.</source>
        <translation>Die Vorlage %1 ändert diese %2 Felder.</translation>
    </message>
    <message>
        <source> Untick a row to keep the form&apos;s value; applying is one step that Undo takes back.</source>
        <translation> Entfernen Sie das Häkchen einer Zeile, um den Wert des Formulars zu behalten; das Anwenden ist ein Schritt, den Rückgängig zurücknimmt.</translation>
    </message>
    <message>
        <source>Fields the template changes</source>
        <translation>Felder, die die Vorlage ändert</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>In the form</source>
        <translation>Im Formular</translation>
    </message>
    <message>
        <source>In the template</source>
        <translation>In der Vorlage</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Apply template %1 to %2</source>
        <translation>Vorlage %1 auf %2 anwenden</translation>
    </message>
    <message>
        <source>The site %1 already holds every value the template %2 sets; Apply records the template in it.</source>
        <translation>Das Objekt %1 enthält bereits jeden Wert, den die Vorlage %2 setzt; Anwenden vermerkt die Vorlage darin.</translation>
    </message>
    <message>
        <source>The template %1 changes this field of the site %2.</source>
        <translation>Die Vorlage %1 ändert dieses Feld des Objekts %2.</translation>
    </message>
    <message>
        <source>The template %1 changes these %2 fields of the site %3.</source>
        <translation>Die Vorlage %1 ändert diese %2 Felder des Objekts %3.</translation>
    </message>
    <message>
        <source> Untick a row to keep the site&apos;s value; Apply saves the site, Cancel leaves it as it is.</source>
        <translation> Entfernen Sie das Häkchen einer Zeile, um den Wert des Objekts zu behalten; Anwenden speichert das Objekt, Abbrechen lässt es, wie es ist.</translation>
    </message>
    <message>
        <source>In the site</source>
        <translation>Im Objekt</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::BatchCommands</name>
    <message>
        <source>Program &amp;many dialers...</source>
        <translation>&amp;Mehrere Wählgeräte programmieren...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::BatchWindow</name>
    <message>
        <source>Program many dialers</source>
        <translation>Mehrere Wählgeräte programmieren</translation>
    </message>
    <message>
        <source>No plan chosen.</source>
        <translation>Kein Plan gewählt.</translation>
    </message>
    <message>
        <source>&amp;Plan...</source>
        <translation>&amp;Plan...</translation>
    </message>
    <message>
        <source>Ports to program on</source>
        <translation>Ports zum Programmieren</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Lanes</source>
        <translation>Leitungen</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Rows of the plan</source>
        <translation>Zeilen des Plans</translation>
    </message>
    <message>
        <source>S&amp;kip row</source>
        <translation>Zeile ü&amp;berspringen</translation>
    </message>
    <message>
        <source>&amp;Retry row</source>
        <translation>Zeile &amp;wiederholen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Write s&amp;heets...</source>
        <translation>Blä&amp;tter schreiben...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nach %1 nicht möglich</translation>
    </message>
    <message>
        <source>Sheets folder</source>
        <translation>Ordner der Blätter</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Plan öffnen</translation>
    </message>
    <message>
        <source>Plans (*.csv);;All files (*)</source>
        <translation>Pläne (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The plan cannot be run:
%1</source>
        <translation>Der Plan kann nicht ausgeführt werden:
%1</translation>
    </message>
    <message>
        <source>Choose a plan and at least one port first.</source>
        <translation>Wählen Sie zuerst einen Plan und mindestens einen Port.</translation>
    </message>
    <message>
        <source>read-back %p%</source>
        <translation>Rücklesen %p%</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>%1 of %2 rows done and confirmed.</source>
        <translation>%1 von %2 Zeilen fertig und bestätigt.</translation>
    </message>
    <message>
        <source>Sa&amp;ve report...</source>
        <translation>Be&amp;richt speichern...</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>started</source>
        <translation>begonnen</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>abweichend</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>nicht bestätigt</translation>
    </message>
    <message>
        <source>Port path, e.g. /dev/ttyUSB0 or COM3</source>
        <translation>Portpfad, z. B. /dev/ttyUSB0 oder COM3</translation>
    </message>
    <message>
        <source>Port path</source>
        <translation>Portpfad</translation>
    </message>
    <message>
        <source>&amp;Add port</source>
        <translation>Port hin&amp;zufügen</translation>
    </message>
    <message>
        <source> The progress could not be kept: %1.</source>
        <translation> Der Fortschritt konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CableDoctorDialog</name>
    <message>
        <source>Check the cable</source>
        <translation>Kabel prüfen</translation>
    </message>
    <message>
        <source>Check &amp;again</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message>
        <source>No trouble found; no USB serial adapter is plugged in.</source>
        <translation>Kein Fehler gefunden; kein USB-Seriell-Adapter ist eingesteckt.</translation>
    </message>
    <message>
        <source>No trouble found.</source>
        <translation>Kein Fehler gefunden.</translation>
    </message>
    <message>
        <source>Should the dialer still not answer, check that it is powered and that the cable sits firmly in both connectors.</source>
        <translation>Antwortet das Wählgerät dennoch nicht, prüfen Sie, ob es mit Strom versorgt ist und das Kabel fest in beiden Steckern sitzt.</translation>
    </message>
    <message>
        <source>What keeps the cable from working, and what to do:</source>
        <translation>Was das Kabel am Funktionieren hindert, und was zu tun ist:</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CompareCommands</name>
    <message>
        <source>No such file: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Not confirmed by the read</source>
        <translation>Vom Lesen nicht bestätigt</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CompareMarks</name>
    <message>
        <source>Differs from %1, which holds: %2</source>
        <translation>Weicht von %1 ab, dort steht: %2</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::DifferencesWindow</name>
    <message>
        <source>Differences with %1</source>
        <translation>Unterschiede zu %1</translation>
    </message>
    <message>
        <source>The form holds the same as %1.</source>
        <translation>Das Formular enthält dasselbe wie %1.</translation>
    </message>
    <message>
        <source>1 field of the form differs from %1; it is marked in the form with a frame and ≠.</source>
        <translation>1 Feld des Formulars weicht von %1 ab; es ist im Formular mit einem Rahmen und ≠ markiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of the form differ from %1; they are marked in the form with a frame and ≠.</source>
        <translation>
            <numerusform>%n Feld des Formulars weicht von %1 ab; es ist im Formular mit einem Rahmen und ≠ markiert.</numerusform>
            <numerusform>%n Felder des Formulars weichen von %1 ab; sie sind im Formular mit einem Rahmen und ≠ markiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>In the form</source>
        <translation>Im Formular</translation>
    </message>
    <message>
        <source>Last changed by</source>
        <translation>Zuletzt geändert von</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of the form differ from %1.</source>
        <translation>
            <numerusform>%n Feld des Formulars weicht von %1 ab.</numerusform>
            <numerusform>%n Felder des Formulars weichen von %1 ab.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvel::ui::DocumentCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>The form holds changes that are in no file.</source>
        <translation>Das Formular enthält Änderungen, die in keiner Datei stehen.</translation>
    </message>
    <message>
        <source>The form holds changes not saved to %1.</source>
        <translation>Das Formular enthält Änderungen, die nicht in %1 gespeichert sind.</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ExportPath</name>
    <message>
        <source>Table (*.csv *.xlsx)</source>
        <translation>Tabelle (*.csv *.xlsx)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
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
        <translation>Momentaufnahme %1 öffnen</translation>
    </message>
    <message>
        <source>Send the snapshot %1 to the dialer on %2?

It replaces the whole configuration the dialer holds.</source>
        <translation>Momentaufnahme %1 an das Wählgerät an %2 senden?

Sie ersetzt die ganze Konfiguration, die das Wählgerät enthält.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::HistoryWindow</name>
    <message>
        <source>Read, before a send</source>
        <translation>Gelesen vor dem Senden</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>holds other values</source>
        <translation>enthält andere Werte</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>nicht bestätigt</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>History of transfers</source>
        <translation>Verlauf der Übertragungen</translation>
    </message>
    <message>
        <source>Filter: port, file name, note, date ...</source>
        <translation>Filter: Port, Dateiname, Notiz, Datum ...</translation>
    </message>
    <message>
        <source>Filter the snapshots</source>
        <translation>Momentaufnahmen filtern</translation>
    </message>
    <message>
        <source>Snapshots, newest first</source>
        <translation>Momentaufnahmen, neueste zuerst</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;Open in the form</source>
        <translation>Im Formular ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Compare with the form</source>
        <translation>Mit dem Formular &amp;vergleichen</translation>
    </message>
    <message>
        <source>S&amp;end again...</source>
        <translation>Erneut se&amp;nden...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>%1 %2 on %3</source>
        <translation>%1 %2 an %3</translation>
    </message>
    <message>
        <source>UTC %1, id %2</source>
        <translation>UTC %1, ID %2</translation>
    </message>
    <message>
        <source>Double-click to write a note</source>
        <translation>Doppelklick, um eine Notiz zu schreiben</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entr(y/ies) of the history could not be read and are not listed.</source>
        <translation>
            <numerusform>%n beschädigter Eintrag des Verlaufs konnte nicht gelesen werden und ist nicht aufgeführt.</numerusform>
            <numerusform>%n beschädigte Einträge des Verlaufs konnten nicht gelesen werden und sind nicht aufgeführt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the snapshot %1 from the history?</source>
        <translation>Momentaufnahme %1 aus dem Verlauf löschen?</translation>
    </message>
    <message>
        <source>Show the snapshots of the site</source>
        <translation>Die Momentaufnahmen des Objekts zeigen</translation>
    </message>
    <message>
        <source>Only the transfers of one site of the library</source>
        <translation>Nur die Übertragungen eines Objekts der Bibliothek</translation>
    </message>
    <message>
        <source>All sites</source>
        <translation>Alle Objekte</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Show the snapshots of the technician</source>
        <translation>Die Momentaufnahmen des Technikers zeigen</translation>
    </message>
    <message>
        <source>Only the transfers one technician made</source>
        <translation>Nur die Übertragungen eines Technikers</translation>
    </message>
    <message>
        <source>All technicians</source>
        <translation>Alle Techniker</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>am Computer %1</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>The transfers shown, as a table for the office (CSV or Excel)</source>
        <translation>Die gezeigten Übertragungen als Tabelle fürs Büro (CSV oder Excel)</translation>
    </message>
    <message>
        <source>transfers.csv</source>
        <translation>uebertragungen.csv</translation>
    </message>
    <message>
        <source>A report is written as a .csv or an .xlsx file.</source>
        <translation>Ein Bericht wird als .csv- oder .xlsx-Datei geschrieben.</translation>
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
        <translation>unverändert seit %1</translation>
    </message>
    <message>
        <source>last saved by %1</source>
        <translation>zuletzt gespeichert von %1</translation>
    </message>
    <message>
        <source>before this record was kept</source>
        <translation>vor Beginn dieser Aufzeichnung</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Export sheet...</source>
        <translation>Blatt &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Compare with...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>Clear &amp;marks</source>
        <translation>&amp;Markierungen entfernen</translation>
    </message>
    <message>
        <source>C&amp;lear form</source>
        <translation>Formular &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Dialer</source>
        <translation>&amp;Wählgerät</translation>
    </message>
    <message>
        <source>S&amp;end to dialer</source>
        <translation>An Wählgerät se&amp;nden</translation>
    </message>
    <message>
        <source>&amp;Read from dialer</source>
        <translation>Aus Wählgerät &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Test connection</source>
        <translation>Verbindung &amp;testen</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>&amp;Port path...</source>
        <translation>&amp;Portpfad...</translation>
    </message>
    <message>
        <source>&amp;Check the cable...</source>
        <translation>&amp;Kabel prüfen...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::MergeVersionsDialog</name>
    <message>
        <source>Merge versions of %1</source>
        <translation>Versionen von %1 zusammenführen</translation>
    </message>
    <message>
        <source>Both versions hold the same values; Merge puts the other version away.</source>
        <translation>Beide Versionen haben dieselben Werte; Zusammenführen legt die andere Version ab.</translation>
    </message>
    <message numerus="yes">
        <source>The two versions differ in %n field(s). Tick a row to take that version&apos;s value; the others keep this version&apos;s. Merge saves the site and puts the other version into deleted/.</source>
        <translation>
            <numerusform>Die beiden Versionen unterscheiden sich in %n Feld. Haken Sie eine Zeile an, um den Wert der anderen Version zu nehmen; die übrigen behalten den dieser Version. Zusammenführen speichert das Objekt und legt die andere Version in deleted/ ab.</numerusform>
            <numerusform>Die beiden Versionen unterscheiden sich in %n Feldern. Haken Sie eine Zeile an, um den Wert der anderen Version zu nehmen; die übrigen behalten den dieser Version. Zusammenführen speichert das Objekt und legt die andere Version in deleted/ ab.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields in which the versions differ</source>
        <translation>Felder, in denen sich die Versionen unterscheiden</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>This version
%1</source>
        <translation>Diese Version
%1</translation>
    </message>
    <message>
        <source>That version
%1</source>
        <translation>Die andere Version
%1</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
    <message>
        <source>Merge versions of %1 (version %2 of %3)</source>
        <translation>Versionen von %1 zusammenführen (Version %2 von %3)</translation>
    </message>
    <message>
        <source>Other version %1 of %2; the site holds the merges before it.</source>
        <translation>Weitere Version %1 von %2; das Objekt enthält die Zusammenführungen davor bereits.</translation>
    </message>
    <message>
        <source>Other version %1 of %2.</source>
        <translation>Weitere Version %1 von %2.</translation>
    </message>
    <message>
        <source>Under each value: who changed it in that version, and when.</source>
        <translation>Unter jedem Wert: wer ihn in dieser Version wann geändert hat.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::NewSiteDialog</name>
    <message>
        <source>New site</source>
        <translation>Neues Objekt</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>Name des Objekts</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Anschrift</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Customer:</source>
        <translation>&amp;Kunde:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Anschrift:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otizen:</translation>
    </message>
    <message>
        <source>The library holds a site of this name already.</source>
        <translation>Die Bibliothek enthält bereits ein Objekt dieses Namens.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::NumberField</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Erhöhen</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Verringern</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PageControl</name>
    <message>
        <source>%1, holds differences</source>
        <translation>%1, enthält Unterschiede</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Pages of %1</source>
        <translation>Seiten: %1</translation>
    </message>
    <message>
        <source>%1, holds fields not confirmed by the read</source>
        <translation>%1, enthält vom Lesen nicht bestätigte Felder</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PortCommands</name>
    <message>
        <source>Port path</source>
        <translation>Portpfad</translation>
    </message>
    <message>
        <source>The port&apos;s path (/dev/serial/by-id/..., /dev/pts/3):</source>
        <translation>Pfad des Ports (/dev/serial/by-id/..., /dev/pts/3):</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PortSelector</name>
    <message>
        <source>%1 (unplugged)</source>
        <translation>%1 (getrennt)</translation>
    </message>
    <message>
        <source>Choose the port</source>
        <translation>Port wählen</translation>
    </message>
    <message>
        <source>No port is chosen: several ports could be the dialer&apos;s cable.</source>
        <translation>Kein Port gewählt: Das Kabel des Wählgeräts kann an mehreren Ports hängen.</translation>
    </message>
    <message>
        <source>Choose the port the cable is plugged into.</source>
        <translation>Wählen Sie den Port, an dem das Kabel steckt.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ReadBackOption</name>
    <message>
        <source>Read back and compare after sending</source>
        <translation>Nach dem Senden zurücklesen und vergleichen</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::RecoveryCommands</name>
    <message>
        <source>Restore the recovered form</source>
        <translation>Wiederherstellen des geretteten Formulars</translation>
    </message>
    <message>
        <source>%1 was changed since the recovered form was last opened or saved there.

Overwrite it with the recovered form?</source>
        <translation>%1 wurde geändert, seit das gerettete Formular dort zuletzt geöffnet oder gespeichert wurde.

Mit dem geretteten Formular überschreiben?</translation>
    </message>
    <message>
        <source>Recovered form</source>
        <translation>Gerettetes Formular</translation>
    </message>
    <message>
        <source>The program stopped before this form was saved. It was last changed on %1.</source>
        <translation>Das Programm wurde beendet, bevor dieses Formular gespeichert wurde. Zuletzt geändert am %1.</translation>
    </message>
    <message>
        <source>It belongs to no file.</source>
        <translation>Es gehört zu keiner Datei.</translation>
    </message>
    <message>
        <source>Its file: %1</source>
        <translation>Seine Datei: %1</translation>
    </message>
    <message>
        <source>The file has changed since.</source>
        <translation>Die Datei wurde seitdem geändert.</translation>
    </message>
    <message>
        <source>the empty form</source>
        <translation>das leere Formular</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SettingsCommands</name>
    <message>
        <source>Se&amp;ttings</source>
        <translation>E&amp;instellungen</translation>
    </message>
    <message>
        <source>&amp;Code page of texts</source>
        <translation>&amp;Codepage der Texte</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The language changes when the program starts again.</source>
        <translation>Die Sprache ändert sich beim nächsten Start des Programms.</translation>
    </message>
    <message>
        <source>&amp;Technician...</source>
        <translation>&amp;Techniker...</translation>
    </message>
    <message>
        <source>&amp;History folder...</source>
        <translation>&amp;Verlaufsordner...</translation>
    </message>
    <message>
        <source>History folder</source>
        <translation>Verlaufsordner</translation>
    </message>
    <message>
        <source>TARVEL_HISTORY_DIR is set, so the history stays in %1 while it is; %2 is kept for the starts without it.</source>
        <translation>TARVEL_HISTORY_DIR ist gesetzt, daher bleibt der Verlauf in %1, solange sie gesetzt ist; %2 wird für Starts ohne sie gemerkt.</translation>
    </message>
    <message>
        <source>The history is kept in %1 from now on; the snapshots kept so far stay in %2.</source>
        <translation>Der Verlauf wird ab jetzt in %1 geführt; die bisher gespeicherten Momentaufnahmen bleiben in %2.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SheetCommands</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nach %1 nicht möglich</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Konfigurationsblatt</translation>
    </message>
    <message>
        <source>Configuration sheet %1</source>
        <translation>Konfigurationsblatt %1</translation>
    </message>
    <message>
        <source>Print sheet</source>
        <translation>Blatt drucken</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SiteCommands</name>
    <message>
        <source>Apply template</source>
        <translation>Vorlage anwenden</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>S&amp;ites...</source>
        <translation>&amp;Objekte...</translation>
    </message>
    <message>
        <source>Save as &amp;template...</source>
        <translation>Als &amp;Vorlage speichern...</translation>
    </message>
    <message>
        <source>Apply &amp;template...</source>
        <translation>Vorlage &amp;anwenden...</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened here.

Overwrite it with the form? No leaves it and compares the form with it.</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit es hier geöffnet wurde.

Mit dem Formular überschreiben? Nein lässt es und vergleicht das Formular damit.</translation>
    </message>
    <message>
        <source>The site library holds no template yet: File &gt; Save as template... makes one from the form. Templates are kept in %1.</source>
        <translation>Die Objektbibliothek enthält noch keine Vorlage: Datei &gt; Als Vorlage speichern... erstellt eine aus dem Formular. Vorlagen liegen in %1.</translation>
    </message>
    <message>
        <source>Apply template %1</source>
        <translation>Vorlage %1 anwenden</translation>
    </message>
    <message>
        <source>The site %1 was changed by another program while its preview was open, so the template was not applied to it. Its file is as that program saved it; update it again to see the template&apos;s changes over it.</source>
        <translation>Das Objekt %1 wurde von einem anderen Programm geändert, während seine Vorschau offen war; die Vorlage wurde daher nicht darauf angewendet. Seine Datei ist so, wie jenes Programm sie gespeichert hat; aktualisieren Sie es erneut, um die Änderungen der Vorlage daran zu sehen.</translation>
    </message>
    <message>
        <source>Compare with site</source>
        <translation>Mit Objekt vergleichen</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>Compare with s&amp;ite...</source>
        <translation>Mit &amp;Objekt vergleichen...</translation>
    </message>
    <message>
        <source>The site library holds no site yet: File &gt; Sites... makes one from the form.</source>
        <translation>Die Objektbibliothek hat noch kein Objekt: Datei &gt; Objekte... legt eines aus dem Formular an.</translation>
    </message>
    <message>
        <source>site %1</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <source>site %1, saved by %2 on %3</source>
        <translation>Objekt %1, gespeichert von %2 am Computer %3</translation>
    </message>
    <message>
        <source>%1 has %2 open on %3 (still there at %4).

Take it over? No opens it read-only: Save will not write it.</source>
        <translation>%1 hat %2 am Computer %3 geöffnet (noch um %4).

Übernehmen? Nein öffnet es schreibgeschützt: Speichern schreibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is open read-only: another technician edits it. Save as... keeps the form in another file.</source>
        <translation>%1 ist schreibgeschützt geöffnet: ein anderer Techniker bearbeitet es. Speichern unter... legt das Formular in einer anderen Datei ab.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SitesWindow</name>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>, verified</source>
        <translation>, geprüft</translation>
    </message>
    <message>
        <source>, check failed</source>
        <translation>, Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Name of the site:</source>
        <translation>Name des Objekts:</translation>
    </message>
    <message>
        <source>Show &amp;deleted sites</source>
        <translation>&amp;Gelöschte Objekte zeigen</translation>
    </message>
    <message>
        <source>Sites - %1</source>
        <translation>Objekte - %1</translation>
    </message>
    <message>
        <source>Search: name, customer, address, notes ...</source>
        <translation>Suche: Name, Kunde, Anschrift, Notizen ...</translation>
    </message>
    <message>
        <source>Search the sites</source>
        <translation>Objekte durchsuchen</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Anschrift</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>In line with it</source>
        <translation>Stimmt mit ihr überein</translation>
    </message>
    <message>
        <source>Last transfer</source>
        <translation>Letzte Übertragung</translation>
    </message>
    <message>
        <source>&amp;New site from the form...</source>
        <translation>&amp;Neues Objekt aus dem Formular...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>D&amp;uplicate...</source>
        <translation>&amp;Duplizieren...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Library: %1</source>
        <translation>Bibliothek: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>template changed</source>
        <translation>Vorlage geändert</translation>
    </message>
    <message>
        <source>Rename site</source>
        <translation>Objekt umbenennen</translation>
    </message>
    <message>
        <source>Duplicate site</source>
        <translation>Objekt duplizieren</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>Delete the site %1? It goes into the library&apos;s deleted folder, from where it can be restored.</source>
        <translation>Objekt %1 löschen? Es kommt in den Ordner der gelöschten Objekte der Bibliothek und kann von dort wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Update from &amp;template...</source>
        <translation>Aus Vorlage &amp;aktualisieren...</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Only sites whose template &amp;changed</source>
        <translation>Nur Objekte mit geänderter &amp;Vorlage</translation>
    </message>
    <message>
        <source>site differs</source>
        <translation>Objekt weicht ab</translation>
    </message>
    <message>
        <source>template not in the library</source>
        <translation>Vorlage nicht in der Bibliothek</translation>
    </message>
    <message>
        <source>The site holds the values of its template, as it is in the library</source>
        <translation>Das Objekt hat die Werte seiner Vorlage, wie sie in der Bibliothek ist</translation>
    </message>
    <message>
        <source>The template was changed since it was applied to the site</source>
        <translation>Die Vorlage wurde geändert, seit sie auf das Objekt angewendet wurde</translation>
    </message>
    <message>
        <source>A field the template sets holds another value in the site (a row left out when it was applied, or a later change)</source>
        <translation>Ein Feld, das die Vorlage setzt, hat im Objekt einen anderen Wert (eine beim Anwenden ausgelassene Zeile oder eine spätere Änderung)</translation>
    </message>
    <message>
        <source>The library holds no template of that name (it was applied from a file, or removed since)</source>
        <translation>Die Bibliothek hat keine Vorlage dieses Namens (sie wurde aus einer Datei angewendet oder inzwischen entfernt)</translation>
    </message>
    <message>
        <source>The sites whose template was changed since it was applied to them, or where a field the template sets holds another value</source>
        <translation>Die Objekte, deren Vorlage geändert wurde, seit sie auf sie angewendet wurde, oder in denen ein von der Vorlage gesetztes Feld einen anderen Wert hat</translation>
    </message>
    <message>
        <source>Saved on %1, %2</source>
        <translation>Gespeichert am Computer %1, %2</translation>
    </message>
    <message>
        <source>Show the sites a technician saved last</source>
        <translation>Die Objekte zeigen, die ein Techniker zuletzt gespeichert hat</translation>
    </message>
    <message>
        <source>All technicians</source>
        <translation>Alle Techniker</translation>
    </message>
    <message>
        <source>Saved by</source>
        <translation>Gespeichert von</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>The sites shown, as a table for the office (CSV or Excel)</source>
        <translation>Die gezeigten Objekte als Tabelle fürs Büro (CSV oder Excel)</translation>
    </message>
    <message>
        <source>sites.csv</source>
        <translation>objekte.csv</translation>
    </message>
    <message>
        <source>A report is written as a .csv or an .xlsx file.</source>
        <translation>Ein Bericht wird als .csv- oder .xlsx-Datei geschrieben.</translation>
    </message>
    <message>
        <source>&amp;Merge versions...</source>
        <translation>Versionen &amp;zusammenführen...</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n version(s))</source>
        <translation>
            <numerusform>%1 (%n Version)</numerusform>
            <numerusform>%1 (%n Versionen)</numerusform>
        </translation>
    </message>
    <message>
        <source>The site was changed by another program while the preview was open, so nothing was merged; both versions are kept. Merge again to see the differences as they are now.</source>
        <translation>Ein anderes Programm hat das Objekt geändert, während die Vorschau offen war; daher wurde nichts zusammengeführt, beide Versionen bleiben. Führen Sie erneut zusammen, um die Unterschiede zu sehen, wie sie jetzt sind.</translation>
    </message>
    <message>
        <source>saved by %1 on %2</source>
        <translation>gespeichert von %1 am Computer %2</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SupportCommands</name>
    <message>
        <source>Save the support report</source>
        <translation>Supportbericht speichern</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-Dateien (*.zip)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Create a support &amp;report...</source>
        <translation>Support&amp;bericht erstellen...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SupportReportDialog</name>
    <message>
        <source>Create a support report</source>
        <translation>Supportbericht erstellen</translation>
    </message>
    <message>
        <source>&amp;What happened? Your words go into the report:</source>
        <translation>&amp;Was ist passiert? Ihre Beschreibung kommt in den Bericht:</translation>
    </message>
    <message>
        <source>&amp;Include phone numbers and SMS texts as they are</source>
        <translation>Telefonnummern und SMS-Texte &amp;unverändert aufnehmen</translation>
    </message>
    <message>
        <source>What goes into the report (nothing is sent anywhere):</source>
        <translation>Was in den Bericht kommt (nichts wird irgendwohin gesendet):</translation>
    </message>
    <message>
        <source>&amp;Save report...</source>
        <translation>Bericht &amp;speichern...</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The report was written to %1. Hand it to whoever helps you; nothing was sent anywhere.</source>
        <translation>Der Bericht wurde nach %1 geschrieben. Geben Sie ihn an die Person weiter, die Ihnen hilft; nichts wurde irgendwohin gesendet.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::TechnicianDialog</name>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Welcome. Who works at this computer? Every transfer, site save and batch row records the technician&apos;s name and the computer&apos;s, so that the office can tell who programmed a dialer and when. Settings &gt; Technician... changes it later.</source>
        <translation>Willkommen. Wer arbeitet an diesem Computer? Jede Übertragung, jedes Speichern eines Objekts und jede Zeile eines Stapels hält den Namen des Technikers und des Computers fest, damit das Büro weiß, wer ein Wählgerät wann programmiert hat. Einstellungen &gt; Techniker... ändert ihn später.</translation>
    </message>
    <message>
        <source>Every transfer, site save and batch row records this name and the computer&apos;s.</source>
        <translation>Jede Übertragung, jedes Speichern eines Objekts und jede Zeile eines Stapels hält diesen Namen und den des Computers fest.</translation>
    </message>
    <message>
        <source>Technician&apos;s name</source>
        <translation>Name des Technikers</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::TemplateFieldsDialog</name>
    <message>
        <source>Save as template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Name of the template</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>For example: Company defaults</source>
        <translation>Zum Beispiel: Firmenvorgaben</translation>
    </message>
    <message>
        <source>Fields the template sets</source>
        <translation>Felder, die die Vorlage setzt</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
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
        <translation>Lesen aus dem Wählgerät</translation>
    </message>
    <message>
        <source>The dialer answered on %1 in %2 ms.</source>
        <translation>Das Wählgerät hat an %1 in %2 ms geantwortet.</translation>
    </message>
    <message>
        <source>The transfer is done, but the history could not keep it: %1</source>
        <translation>Die Übertragung ist abgeschlossen, aber der Verlauf konnte sie nicht speichern: %1</translation>
    </message>
    <message>
        <source>Read again with more passes; should that fail too, the cable or its connector is the likely cause.</source>
        <translation>Lesen Sie erneut mit mehr Durchgängen; schlägt auch das fehl, liegt es wahrscheinlich am Kabel oder seinem Stecker.</translation>
    </message>
    <message>
        <source>Or open the read as far as it was confirmed: the form then holds the confirmed fields, the others keep their values and are marked as not confirmed. Nothing is sent or saved.</source>
        <translation>Oder öffnen Sie das Gelesene, soweit es bestätigt wurde: Das Formular enthält dann die bestätigten Felder, die anderen behalten ihre Werte und sind als nicht bestätigt markiert. Nichts wird gesendet oder gespeichert.</translation>
    </message>
    <message>
        <source>Open the read as far as confirmed</source>
        <translation>Gelesenes öffnen, soweit bestätigt</translation>
    </message>
    <message>
        <source>... and %1 more fields</source>
        <translation>... und %1 weitere Felder</translation>
    </message>
    <message>
        <source>Read the dialer back again now?</source>
        <translation>Das Wählgerät jetzt erneut zur Kontrolle lesen?</translation>
    </message>
    <message>
        <source>Check the cable now?</source>
        <translation>Das Kabel jetzt prüfen?</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::VerifyReport</name>
    <message>
        <source>Read back after sending</source>
        <translation>Rücklesen nach dem Senden</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Dialer</source>
        <translation>Wählgerät</translation>
    </message>
    <message>
        <source>All fields match: the dialer holds what the form shows.</source>
        <translation>Alle Felder stimmen überein: Das Wählgerät enthält, was das Formular zeigt.</translation>
    </message>
    <message>
        <source>1 field in the dialer differs from the form.</source>
        <translation>1 Feld im Wählgerät weicht vom Formular ab.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields in the dialer differ from the form.</source>
        <translation>
            <numerusform>%n Feld im Wählgerät weicht vom Formular ab.</numerusform>
            <numerusform>%n Felder im Wählgerät weichen vom Formular ab.</numerusform>
        </translation>
    </message>
    <message>
        <source> Send again; a field that differs again does not fit the dialer.</source>
        <translation> Erneut senden; ein Feld, das wieder abweicht, passt nicht in das Wählgerät.</translation>
    </message>
</context>
</TS>
