<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>1st input</source>
        <translation>1. wejście</translation>
    </message>
    <message>
        <source>1. Num.</source>
        <translation>1. nr</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 1st input</source>
        <translation>Numer telefonu, na który zostanie wysłany SMS przy zmianie stanu 1. wejścia</translation>
    </message>
    <message>
        <source>2. Num.</source>
        <translation>2. nr</translation>
    </message>
    <message>
        <source>3. Num.</source>
        <translation>3. nr</translation>
    </message>
    <message>
        <source>4. Num.</source>
        <translation>4. nr</translation>
    </message>
    <message>
        <source>5. Num.</source>
        <translation>5. nr</translation>
    </message>
    <message>
        <source>6. Num.</source>
        <translation>6. nr</translation>
    </message>
    <message>
        <source>7. Num.</source>
        <translation>7. nr</translation>
    </message>
    <message>
        <source>8. Num.</source>
        <translation>8. nr</translation>
    </message>
    <message>
        <source>2nd input</source>
        <translation>2. wejście</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 2nd input</source>
        <translation>Numer telefonu, na który zostanie wysłany SMS przy zmianie stanu 2. wejścia</translation>
    </message>
    <message>
        <source>3rd input</source>
        <translation>3. wejście</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 3rd input</source>
        <translation>Numer telefonu, na który zostanie wysłany SMS przy zmianie stanu 3. wejścia</translation>
    </message>
    <message>
        <source>4th input</source>
        <translation>4. wejście</translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status 4th input</source>
        <translation>Numer telefonu, na który zostanie wysłany SMS przy zmianie stanu 4. wejścia</translation>
    </message>
    <message>
        <source>activated</source>
        <translation>aktywacja</translation>
    </message>
    <message>
        <source>Text message sended when 1st input will be activated</source>
        <translation>Treść SMS wysyłana przy aktywacji 1. wejścia</translation>
    </message>
    <message>
        <source>Text message sended when 2nd input will be activated</source>
        <translation>Treść SMS wysyłana przy aktywacji 2. wejścia</translation>
    </message>
    <message>
        <source>Text message sended when 3rd input will be activated</source>
        <translation>Treść SMS wysyłana przy aktywacji 3. wejścia</translation>
    </message>
    <message>
        <source>Text message sended when 4th input will be activated</source>
        <translation>Treść SMS wysyłana przy aktywacji 4. wejścia</translation>
    </message>
    <message>
        <source>deactivated</source>
        <translation>dezaktywacja</translation>
    </message>
    <message>
        <source>Text message sended when 1st input will be deactivated</source>
        <translation>Treść SMS wysyłana przy dezaktywacji 1. wejścia</translation>
    </message>
    <message>
        <source>Text message sended when 2nd input will be deactivated</source>
        <translation>Treść SMS wysyłana przy dezaktywacji 2. wejścia</translation>
    </message>
    <message>
        <source>Text message sended when 3rd input will be deactivated</source>
        <translation>Treść SMS wysyłana przy dezaktywacji 3. wejścia</translation>
    </message>
    <message>
        <source>Text message sended when 4th input will be deactivated</source>
        <translation>Treść SMS wysyłana przy dezaktywacji 4. wejścia</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Przekaźnik</translation>
    </message>
    <message>
        <source>Text messages which will switch on output relay</source>
        <translation>Treść SMS, która załącza przekaźnik wyjściowy</translation>
    </message>
    <message>
        <source>EGS</source>
        <translation>EGS</translation>
    </message>
    <message>
        <source>Text messages which will armed dialer in EGS mode</source>
        <translation>Treść SMS, która uzbraja dialer w trybie EGS</translation>
    </message>
    <message>
        <source>3. Relay</source>
        <translation>3. przekaźnik</translation>
    </message>
    <message>
        <source>4. Relay</source>
        <translation>4. przekaźnik</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>Text messages which will switch off output relay</source>
        <translation>Treść SMS, która wyłącza przekaźnik wyjściowy</translation>
    </message>
    <message>
        <source>Text messages which will disarmed dialer in EGS mode</source>
        <translation>Treść SMS, która rozbraja dialer w trybie EGS</translation>
    </message>
    <message>
        <source>3. Relais</source>
        <translation>3. przekaźnik</translation>
    </message>
    <message>
        <source>4. Relais</source>
        <translation>4. przekaźnik</translation>
    </message>
    <message>
        <source>1. Number</source>
        <translation>1. numer</translation>
    </message>
    <message>
        <source>Phone number to which will be sent SMS with the status of GSM dialer</source>
        <translation>Numery telefonów, na które zostanie wysłany SMS ze stanem dialera GSM</translation>
    </message>
    <message>
        <source>2. Number</source>
        <translation>2. numer</translation>
    </message>
    <message>
        <source>3. Number</source>
        <translation>3. numer</translation>
    </message>
    <message>
        <source>4. Number</source>
        <translation>4. numer</translation>
    </message>
    <message>
        <source>5. Number</source>
        <translation>5. numer</translation>
    </message>
    <message>
        <source>6. Number</source>
        <translation>6. numer</translation>
    </message>
    <message>
        <source>7. Number</source>
        <translation>7. numer</translation>
    </message>
    <message>
        <source>8. Number</source>
        <translation>8. numer</translation>
    </message>
    <message>
        <source>Phone numbers used for remote tapping / hearing</source>
        <translation>Numery telefonów do zdalnego odsłuchu</translation>
    </message>
    <message>
        <source>Phone numbers which will control the output relay</source>
        <translation>Numery telefonów sterujące przekaźnikiem wyjściowym</translation>
    </message>
    <message>
        <source>Phone numbers which will control the GSM dialer in EGS mode</source>
        <translation>Numery telefonów sterujące dialerem GSM w trybie EGS</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 1st input will be activated</source>
        <translation>Numery telefonów, którym przy aktywacji 1. wejścia zostanie odtworzony komunikat głosowy</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 2nd input will be activated</source>
        <translation>Numery telefonów, którym przy aktywacji 2. wejścia zostanie odtworzony komunikat głosowy</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 3rd input will be activated</source>
        <translation>Numery telefonów, którym przy aktywacji 3. wejścia zostanie odtworzony komunikat głosowy</translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages when 4th input will be activated</source>
        <translation>Numery telefonów, którym przy aktywacji 4. wejścia zostanie odtworzony komunikat głosowy</translation>
    </message>
    <message>
        <source>Send every</source>
        <translation>Wysyłaj co</translation>
    </message>
    <message>
        <source>(days)</source>
        <translation>(dni)</translation>
    </message>
    <message>
        <source>Interval of automatic sending messages about GSM dialer status in days</source>
        <translation>Odstęp automatycznego wysyłania wiadomości o stanie dialera GSM w dniach</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>(hour)</source>
        <translation>(godz.)</translation>
    </message>
    <message>
        <source>Time of automatic message sending about the GSM dialer status</source>
        <translation>Godzina automatycznego wysłania wiadomości o stanie dialera GSM</translation>
    </message>
    <message>
        <source>Warnung auf</source>
        <translation>Ostrzeżenie przy</translation>
    </message>
    <message>
        <source>den Kredit unter</source>
        <translation>kredycie poniżej</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Output set time (sec.)</source>
        <translation>Czas załączenia wyjścia (s)</translation>
    </message>
    <message>
        <source>Output relay set time in seconds, max. 255 (0=bistable mode)</source>
        <translation>Czas załączenia przekaźnika wyjściowego w sekundach, maks. 255 (0 = tryb bistabilny)</translation>
    </message>
    <message>
        <source>1st phone number of central security control console</source>
        <translation>1. numer telefonu stacji monitorowania</translation>
    </message>
    <message>
        <source>2nd phone number of central security control console</source>
        <translation>2. numer telefonu stacji monitorowania</translation>
    </message>
    <message>
        <source>Objekt Code:</source>
        <translation>Kod obiektu:</translation>
    </message>
    <message>
        <source>Object code sended to central security control console</source>
        <translation>Kod obiektu wysyłany do stacji monitorowania</translation>
    </message>
    <message>
        <source>Event code - input activation  </source>
        <translation>Kod zdarzenia – aktywacja wejścia  </translation>
    </message>
    <message>
        <source>Event code - input deactivation</source>
        <translation>Kod zdarzenia – dezaktyw. wejścia</translation>
    </message>
    <message>
        <source> Service codes                           </source>
        <translation> Kody serwisowe                          </translation>
    </message>
    <message>
        <source>Power failure</source>
        <translation>Zanik zasilania</translation>
    </message>
    <message>
        <source>Code sended to central security control console during main power failure</source>
        <translation>Kod wysyłany do stacji monitorowania przy zaniku zasilania sieciowego</translation>
    </message>
    <message>
        <source>Restoring power</source>
        <translation>Powrót zasilania</translation>
    </message>
    <message>
        <source>Code sended to central security control console during restoration of main power</source>
        <translation>Kod wysyłany do stacji monitorowania przy powrocie zasilania sieciowego</translation>
    </message>
    <message>
        <source>Automat. Test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Code sended to central security control console during automatic test of connection</source>
        <translation>Kod wysyłany do stacji monitorowania przy automatycznym teście łączności</translation>
    </message>
    <message>
        <source>Armed</source>
        <translation>Uzbrojenie</translation>
    </message>
    <message>
        <source>Code sended to central security control console by setting up to the guarding mode(only in EGS mode)</source>
        <translation>Kod wysyłany do stacji monitorowania przy uzbrojeniu (tylko w trybie EGS)</translation>
    </message>
    <message>
        <source>Disarmed</source>
        <translation>Rozbrojenie</translation>
    </message>
    <message>
        <source>Code sended to central security control console by switching off to the guarding mode (only in EGS mode)</source>
        <translation>Kod wysyłany do stacji monitorowania przy rozbrojeniu (tylko w trybie EGS)</translation>
    </message>
    <message>
        <source>Input type                                </source>
        <translation>Typ wejścia                               </translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Normalnie otwarte</translation>
    </message>
    <message>
        <source>Optional input type normal open/normal close</source>
        <translation>Wybór typu wejścia: normalnie otwarte/normalnie zamknięte</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Normalnie zamknięte</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Read data from dialer</source>
        <translation>Odczyt danych z dialera</translation>
    </message>
    <message>
        <source>Send data to dialer</source>
        <translation>Wysyłanie danych do dialera</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Test połączenia</translation>
    </message>
    <message>
        <source>Pass %1 of at most %2: 1 field not yet confirmed</source>
        <translation>Przebieg %1 z maksymalnie %2: 1 pole jeszcze niepotwierdzone</translation>
    </message>
    <message numerus="yes">
        <source>Pass %1 of at most %2: %n fields not yet confirmed</source>
        <translation>
            <numerusform>Przebieg %1 z maksymalnie %2: %n pole jeszcze niepotwierdzone</numerusform>
            <numerusform>Przebieg %1 z maksymalnie %2: %n pola jeszcze niepotwierdzone</numerusform>
            <numerusform>Przebieg %1 z maksymalnie %2: %n pól jeszcze niepotwierdzonych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FailedRead</name>
    <message>
        <source>&amp;Open as far as confirmed</source>
        <translation>&amp;Otwórz w potwierdzonym zakresie</translation>
    </message>
    <message>
        <source>Read again with &amp;more passes</source>
        <translation>Odczytaj ponownie z &amp;większą liczbą przebiegów</translation>
    </message>
    <message>
        <source>1 field of this form was not confirmed by the read: it still holds the form&apos;s earlier value, which the dialer may not hold.</source>
        <translation>Odczyt nie potwierdził 1 pola tego formularza: nadal zawiera ono wcześniejszą wartość formularza, której dialer może nie mieć.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of this form were not confirmed by the read: they still hold the form&apos;s earlier values, which the dialer may not hold.</source>
        <translation>
            <numerusform>Odczyt nie potwierdził %n pola tego formularza: nadal zawiera ono wcześniejszą wartość formularza, której dialer może nie mieć.</numerusform>
            <numerusform>Odczyt nie potwierdził %n pól tego formularza: nadal zawierają one wcześniejsze wartości formularza, których dialer może nie mieć.</numerusform>
            <numerusform>Odczyt nie potwierdził %n pól tego formularza: nadal zawierają one wcześniejsze wartości formularza, których dialer może nie mieć.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the form all the same?</source>
        <translation>Mimo to zapisać formularz?</translation>
    </message>
    <message>
        <source>Send the form to the dialer all the same?</source>
        <translation>Mimo to wysłać formularz do dialera?</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Tarvel files(*.tvl);;All files (*.*)</source>
        <translation>Pliki Tarvel (*.tvl);;Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>FormLook</name>
    <message>
        <source> Ph. num. for SMS </source>
        <translation> Nr tel. dla SMS </translation>
    </message>
    <message>
        <source>Phone number to which SMS will be sent when changing status inputs</source>
        <translation>Numery telefonów, na które zostanie wysłany SMS przy zmianie stanu wejść</translation>
    </message>
    <message>
        <source> Ph. num. for voice messages </source>
        <translation> Nr tel. dla wiad. głos. </translation>
    </message>
    <message>
        <source>Phone numbers used for playing the voice messages</source>
        <translation>Numery telefonów, którym zostanie odtworzony komunikat głosowy</translation>
    </message>
    <message>
        <source> Ph. numbers for controlling </source>
        <translation> Nr tel. do sterowania </translation>
    </message>
    <message>
        <source>Berechtigte Nummern zur Fernsteuerung das Relais und das Wählgerät im EGS mode</source>
        <translation>Uprawnione numery do zdalnego sterowania przekaźnikiem i dialerem w trybie EGS</translation>
    </message>
    <message>
        <source> Ph. numbers for status SMS  </source>
        <translation> Nr tel. dla SMS o stanie    </translation>
    </message>
    <message>
        <source>Phone number to which will be sent SMS with the status of GSM dialer</source>
        <translation>Numery telefonów, na które zostanie wysłany SMS ze stanem dialera GSM</translation>
    </message>
    <message>
        <source> Ph. num for remote hearing </source>
        <translation> Nr tel. do odsłuchu </translation>
    </message>
    <message>
        <source>Phone numbers used for remote tapping / hearing</source>
        <translation>Numery telefonów do zdalnego odsłuchu</translation>
    </message>
    <message>
        <source>Central security control console</source>
        <translation>Stacja monitorowania</translation>
    </message>
    <message>
        <source>EGS</source>
        <translation>EGS</translation>
    </message>
    <message>
        <source> Text SMS when input </source>
        <translation> Treść SMS przy wejściu </translation>
    </message>
    <message>
        <source>Text SMS which will be sent when changing status inputs</source>
        <translation>Treść SMS wysyłana przy zmianie stanu wejść</translation>
    </message>
    <message>
        <source> SMS for controlling </source>
        <translation> SMS sterujące </translation>
    </message>
    <message>
        <source>Text messages which will control the output relay and GSM dialer in EGS mode</source>
        <translation>Treści SMS sterujące przekaźnikiem wyjściowym i dialerem GSM w trybie EGS</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Saves the configuration data to the hard drive (Alt+S)</source>
        <translation>Zapisuje konfigurację na dysku (Alt+Z)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Load saved configuration data from the hard drive to the form (Alt+O)</source>
        <translation>Wczytuje zapisaną konfigurację z dysku do formularza (Alt+O)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>O&amp;dczytaj</translation>
    </message>
    <message>
        <source>Read configuration data from dialer (Alt + R)</source>
        <translation>Odczytuje konfigurację z dialera (Alt+D)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>Clear programming form (Alt+L)</source>
        <translation>Czyści formularz programowania (Alt+W)</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>W&amp;yślij</translation>
    </message>
    <message>
        <source>Sends configuration data to the GSM dialer (Alt+E)</source>
        <translation>Wysyła konfigurację do dialera GSM (Alt+Y)</translation>
    </message>
    <message>
        <source>Power failure codes, restoration of power and automatic test of connection</source>
        <translation>Kody zaniku i powrotu zasilania oraz automatycznego testu łączności</translation>
    </message>
    <message>
        <source>Programmer for Tarvel</source>
        <translation>Programator Tarvel</translation>
    </message>
    <message>
        <source>Port, used for connecting GSM dialer programming cable</source>
        <translation>Port, do którego podłączony jest kabel programujący dialera GSM</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Waiting for answer...</source>
        <translation>Oczekiwanie na odpowiedź...</translation>
    </message>
    <message>
        <source>Sending data to dialer...</source>
        <translation>Wysyłanie danych do dialera...</translation>
    </message>
    <message>
        <source>Reading data from dialer... </source>
        <translation>Odczyt danych z dialera... </translation>
    </message>
    <message>
        <source>Writing not completed!</source>
        <translation>Zapis nie został ukończony!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The dialer now holds part of the old and part of the new configuration and must be sent again.</source>
        <translation>Dialer zawiera teraz część starej i część nowej konfiguracji i trzeba ją wysłać ponownie.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>The dialer did not answer.</source>
        <translation>Dialer nie odpowiedział.</translation>
    </message>
    <message>
        <source>The dialer does not confirm record %1 of %2.</source>
        <translation>Dialer nie potwierdza rekordu %1 z %2.</translation>
    </message>
    <message>
        <source>The dialer stopped answering at record %1 of %2.</source>
        <translation>Dialer przestał odpowiadać przy rekordzie %1 z %2.</translation>
    </message>
    <message>
        <source>The dialer stopped answering after %1 of %2 records, so nothing was read.</source>
        <translation>Dialer przestał odpowiadać po %1 z %2 rekordów, więc nic nie odczytano.</translation>
    </message>
    <message>
        <source>The dialer&apos;s answers came out of step after a stray byte on the line, so nothing was read. Read again.</source>
        <translation>Odpowiedzi dialera rozjechały się po przypadkowym bajcie na linii, więc nic nie odczytano. Odczytaj ponownie.</translation>
    </message>
    <message>
        <source>The connection to the dialer was lost.</source>
        <translation>Utracono połączenie z dialerem.</translation>
    </message>
    <message>
        <source>Check the cable and that the dialer is powered.</source>
        <translation>Sprawdź kabel i zasilanie dialera.</translation>
    </message>
    <message>
        <source>Check that the cable is plugged in and that the right port is chosen.</source>
        <translation>Sprawdź, czy kabel jest podłączony i czy wybrano właściwy port.</translation>
    </message>
    <message>
        <source>Correct the field and send again.</source>
        <translation>Popraw pole i wyślij ponownie.</translation>
    </message>
    <message>
        <source>The cable or its connector is the likely cause: check them and read again.</source>
        <translation>Prawdopodobną przyczyną jest kabel lub jego złącze: sprawdź je i odczytaj ponownie.</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation>Odczytywanie ...</translation>
    </message>
    <message>
        <source>Sending ...</source>
        <translation>Wysyłanie ...</translation>
    </message>
    <message>
        <source>Specified device not found (%1).</source>
        <translation>Nie znaleziono wskazanego urządzenia (%1).</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <translation>Nie można otworzyć %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>%1 is not a configuration file</source>
        <translation>%1 nie jest plikiem konfiguracji</translation>
    </message>
    <message>
        <source>Unable to write to %1, nor to a new file beside it or in the temporary folder</source>
        <translation>Nie można zapisać do %1 ani do nowego pliku obok niego lub w folderze tymczasowym</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (proces %2)</translation>
    </message>
    <message>
        <source>%1 holds the port; %2</source>
        <translation>%1 zajmuje port; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The port is in use by %1; close it and try again.</source>
        <translation>Port jest używany przez %1; zamknij go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Another program is using the port, probably ModemManager, which takes USB serial adapters; %1</source>
        <translation>Port jest używany przez inny program, prawdopodobnie ModemManager, który przejmuje adaptery szeregowe USB; %1</translation>
    </message>
    <message>
        <source>Another program is using the port; close it and try again.</source>
        <translation>Port jest używany przez inny program; zamknij go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Only %1 may use the device.</source>
        <translation>Tylko %1 może używać urządzenia.</translation>
    </message>
    <message>
        <source>You are in the group %1, which may use the device, but this session started before you joined it: log out and in again.</source>
        <translation>Jesteś w grupie %1, która może używać urządzenia, ale ta sesja zaczęła się, zanim do niej dołączono: wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>The device belongs to the group %1: join it with &apos;sudo usermod -aG %1 %2&apos;, then log out and in again.</source>
        <translation>Urządzenie należy do grupy %1: dołącz do niej poleceniem &apos;sudo usermod -aG %1 %2&apos;, a następnie wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>&apos;sudo systemctl stop ModemManager&apos; makes it leave the port alone.</source>
        <translation>Polecenie &apos;sudo systemctl stop ModemManager&apos; sprawi, że zostawi port w spokoju.</translation>
    </message>
    <message>
        <source>The cable was unplugged, or the port has gone: plug the cable in and choose its port again.</source>
        <translation>Kabel został odłączony lub port zniknął: podłącz kabel i ponownie wybierz jego port.</translation>
    </message>
    <message>
        <source>Can&apos;t open specified device %1 (Error %2, %3)</source>
        <translation>Nie można otworzyć wskazanego urządzenia %1 (błąd %2, %3)</translation>
    </message>
    <message>
        <source>Write error (%1), %2</source>
        <translation>Błąd zapisu (%1), %2</translation>
    </message>
    <message>
        <source>Stopped before the send.</source>
        <translation>Zatrzymano przed wysłaniem.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zatrzymano.</translation>
    </message>
    <message>
        <source>No row left.</source>
        <translation>Nie został żaden wiersz.</translation>
    </message>
    <message>
        <source>Waiting for a dialer.</source>
        <translation>Oczekiwanie na dialer.</translation>
    </message>
    <message>
        <source>Sending row %1.</source>
        <translation>Wysyłanie wiersza %1.</translation>
    </message>
    <message>
        <source>Reading row %1 back.</source>
        <translation>Odczyt kontrolny wiersza %1.</translation>
    </message>
    <message>
        <source>The read-back did not start: %1</source>
        <translation>Odczyt kontrolny nie rozpoczął się: %1</translation>
    </message>
    <message>
        <source>The dialer holds other values than were sent in 1 field.</source>
        <translation>Dialer ma w 1 polu inne wartości niż wysłane.</translation>
    </message>
    <message>
        <source>The dialer holds other values than were sent in %1 fields.</source>
        <translation>Dialer ma w %1 polach inne wartości niż wysłane.</translation>
    </message>
    <message>
        <source>The configuration was sent, but the read-back could not confirm it: %1</source>
        <translation>Konfiguracja została wysłana, ale odczyt kontrolny nie mógł jej potwierdzić: %1</translation>
    </message>
    <message>
        <source>Row %1 done; unplug the dialer.</source>
        <translation>Wiersz %1 gotowy; odłącz dialer.</translation>
    </message>
    <message>
        <source>Row %1 not done: %2</source>
        <translation>Wiersz %1 niegotowy: %2</translation>
    </message>
    <message>
        <source>Row %1 not done: %2 Unplug the dialer.</source>
        <translation>Wiersz %1 niegotowy: %2 Odłącz dialer.</translation>
    </message>
    <message>
        <source>No snapshot %1 in the history</source>
        <translation>W historii nie ma migawki %1</translation>
    </message>
    <message>
        <source>History entry %1 is damaged: %2</source>
        <translation>Wpis historii %1 jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>its record is a link</source>
        <translation>jego rekord jest dowiązaniem</translation>
    </message>
    <message>
        <source>it names another id</source>
        <translation>podaje inny identyfikator</translation>
    </message>
    <message>
        <source>its configuration file is missing</source>
        <translation>brak jego pliku konfiguracji</translation>
    </message>
    <message>
        <source>its configuration file is a link</source>
        <translation>jego plik konfiguracji jest dowiązaniem</translation>
    </message>
    <message>
        <source>its configuration file cannot be read</source>
        <translation>nie można odczytać jego pliku konfiguracji</translation>
    </message>
    <message>
        <source>its configuration file is not a configuration file</source>
        <translation>jego plik konfiguracji nie jest plikiem konfiguracji</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n odpowiedzi</numerusform>
            <numerusform>%n odpowiedzi</numerusform>
            <numerusform>%n odpowiedzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass %n answers of the dialer that named no field did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Po jednym niezweryfikowanym przebiegu %n odpowiedź dialera bez wskazania pola nie dotarła w całości, więc nic nie odczytano.</numerusform>
            <numerusform>Po jednym niezweryfikowanym przebiegu %n odpowiedzi dialera bez wskazania pola nie dotarły w całości, więc nic nie odczytano.</numerusform>
            <numerusform>Po jednym niezweryfikowanym przebiegu %n odpowiedzi dialera bez wskazania pola nie dotarło w całości, więc nic nie odczytano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes %n answers of the dialer that named no field still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 przebiegach %n odpowiedź dialera bez wskazania pola nadal się nie zgadza, więc nic nie odczytano.</numerusform>
            <numerusform>Po %1 przebiegach %n odpowiedzi dialera bez wskazania pola nadal się nie zgadzają, więc nic nie odczytano.</numerusform>
            <numerusform>Po %1 przebiegach %n odpowiedzi dialera bez wskazania pola nadal się nie zgadza, więc nic nie odczytano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass the dialer&apos;s answers for %n fields did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Po jednym niezweryfikowanym przebiegu odpowiedzi dialera dla %n pola nie dotarły w całości, więc nic nie odczytano.</numerusform>
            <numerusform>Po jednym niezweryfikowanym przebiegu odpowiedzi dialera dla %n pól nie dotarły w całości, więc nic nie odczytano.</numerusform>
            <numerusform>Po jednym niezweryfikowanym przebiegu odpowiedzi dialera dla %n pól nie dotarły w całości, więc nic nie odczytano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 przebiegach odpowiedzi dialera dla %n pola nadal się nie zgadzają, więc nic nie odczytano.</numerusform>
            <numerusform>Po %1 przebiegach odpowiedzi dialera dla %n pól nadal się nie zgadzają, więc nic nie odczytano.</numerusform>
            <numerusform>Po %1 przebiegach odpowiedzi dialera dla %n pól nadal się nie zgadzają, więc nic nie odczytano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass the dialer&apos;s answers for %n fields and %1 that named no field did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>Po jednym niezweryfikowanym przebiegu odpowiedzi dialera dla %n pola i %1 bez wskazania pola nie dotarły w całości, więc nic nie odczytano.</numerusform>
            <numerusform>Po jednym niezweryfikowanym przebiegu odpowiedzi dialera dla %n pól i %1 bez wskazania pola nie dotarły w całości, więc nic nie odczytano.</numerusform>
            <numerusform>Po jednym niezweryfikowanym przebiegu odpowiedzi dialera dla %n pól i %1 bez wskazania pola nie dotarły w całości, więc nic nie odczytano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields and %2 that named no field still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 przebiegach odpowiedzi dialera dla %n pola i %2 bez wskazania pola nadal się nie zgadzają, więc nic nie odczytano.</numerusform>
            <numerusform>Po %1 przebiegach odpowiedzi dialera dla %n pól i %2 bez wskazania pola nadal się nie zgadzają, więc nic nie odczytano.</numerusform>
            <numerusform>Po %1 przebiegach odpowiedzi dialera dla %n pól i %2 bez wskazania pola nadal się nie zgadzają, więc nic nie odczytano.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration was sent, but reading it back did not confirm what the dialer holds.</source>
        <translation>Konfiguracja została wysłana, ale odczyt kontrolny nie potwierdził, co zawiera dialer.</translation>
    </message>
    <message>
        <source>Read the dialer back again before relying on it.</source>
        <translation>Zanim na nim polegniesz, odczytaj dialer ponownie w celu kontroli.</translation>
    </message>
    <message>
        <source>no &quot;%1&quot;</source>
        <translation>brak „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the wrong type</source>
        <translation>„%1” ma niewłaściwy typ</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>to nie JSON</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>to nie obiekt JSON</translation>
    </message>
    <message>
        <source>a format this program does not know</source>
        <translation>format, którego ten program nie zna</translation>
    </message>
    <message>
        <source>&quot;timeUtc&quot; is no UTC time</source>
        <translation>„timeUtc” nie jest czasem UTC</translation>
    </message>
    <message>
        <source>&quot;direction&quot; is neither read nor sent</source>
        <translation>„direction” nie jest ani read, ani sent</translation>
    </message>
    <message>
        <source>No template %1 in %2</source>
        <translation>Brak szablonu %1 w %2</translation>
    </message>
    <message>
        <source>%1 is not a template</source>
        <translation>%1 nie jest szablonem</translation>
    </message>
    <message>
        <source>%1; it is not listed</source>
        <translation>%1; nie jest wyświetlany na liście</translation>
    </message>
    <message>
        <source>Unable to read the history folder %1</source>
        <translation>Nie można odczytać folderu historii %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Nie można odczytać folderu %1</translation>
    </message>
    <message>
        <source>Unless a braille display is used, remove brltty with &apos;sudo apt remove brltty&apos;, then unplug the cable and plug it in again.</source>
        <translation>Jeśli nie używa się monitora brajlowskiego, usuń brltty poleceniem &apos;sudo apt remove brltty&apos;, a następnie odłącz kabel i podłącz go ponownie.</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>brak sterownika</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 wersja %2</translation>
    </message>
    <message>
        <source>The adapter is an FTDI chip whose product id reads 0000: a driver has erased it, so no driver takes the chip.</source>
        <translation>Adapter to układ FTDI z identyfikatorem produktu 0000: sterownik go wymazał, więc żaden sterownik nie obsłuży układu.</translation>
    </message>
    <message>
        <source>Write the product id 6001 back with FTDI&apos;s FT_Prog, or use another cable.</source>
        <translation>Zapisz z powrotem identyfikator produktu 6001 programem FT_Prog firmy FTDI albo użyj innego kabla.</translation>
    </message>
    <message>
        <source>brltty, the braille display service, is set to take adapters of this kind (%1) when they are plugged in; the port then disappears.</source>
        <translation>brltty, usługa monitorów brajlowskich, jest ustawiona tak, że przejmuje adaptery tego rodzaju (%1) po podłączeniu; port wtedy znika.</translation>
    </message>
    <message>
        <source>brltty, the braille display service, has taken the adapter (%1), so it has no port.</source>
        <translation>brltty, usługa monitorów brajlowskich, przejęła adapter (%1), więc nie ma on portu.</translation>
    </message>
    <message>
        <source>No driver has taken the adapter (%1), so it has no port.</source>
        <translation>Żaden sterownik nie przejął adaptera (%1), więc nie ma on portu.</translation>
    </message>
    <message>
        <source>This system has no driver for it: use a cable with an FTDI, Silicon Labs CP210x or WCH CH340 chip.</source>
        <translation>Ten system nie ma dla niego sterownika: użyj kabla z układem FTDI, Silicon Labs CP210x lub WCH CH340.</translation>
    </message>
    <message>
        <source>Load its driver with &apos;sudo modprobe %1&apos;, then unplug the cable and plug it in again.</source>
        <translation>Załaduj jego sterownik poleceniem &apos;sudo modprobe %1&apos;, a następnie odłącz kabel i podłącz go ponownie.</translation>
    </message>
    <message>
        <source>The Prolific driver (%1) refuses this chip (problem code 10): it is a counterfeit or end-of-life PL2303.</source>
        <translation>Sterownik Prolific (%1) odrzuca ten układ (kod problemu 10): to podróbka lub niewspierany już PL2303.</translation>
    </message>
    <message>
        <source>Use a cable with a genuine chip (FTDI, Silicon Labs CP210x or WCH CH340), or install an older Prolific driver that still takes this chip.</source>
        <translation>Użyj kabla z oryginalnym układem (FTDI, Silicon Labs CP210x lub WCH CH340) albo zainstaluj starszy sterownik Prolific, który jeszcze obsługuje ten układ.</translation>
    </message>
    <message>
        <source>The adapter (%1) has no COM port: Device Manager reports problem code %2 (driver: %3).</source>
        <translation>Adapter (%1) nie ma portu COM: Menedżer urządzeń zgłasza kod problemu %2 (sterownik: %3).</translation>
    </message>
    <message>
        <source>The adapter (%1) has no COM port (driver: %2).</source>
        <translation>Adapter (%1) nie ma portu COM (sterownik: %2).</translation>
    </message>
    <message>
        <source>Install the driver from the adapter&apos;s maker (Windows Update offers it for most chips), then unplug the cable and plug it in again.</source>
        <translation>Zainstaluj sterownik producenta adaptera (dla większości układów oferuje go Windows Update), a następnie odłącz kabel i podłącz go ponownie.</translation>
    </message>
    <message>
        <source>Another program holds the port.</source>
        <translation>Port jest zajęty przez inny program.</translation>
    </message>
    <message>
        <source>You may not open the port.</source>
        <translation>Nie masz prawa otworzyć portu.</translation>
    </message>
    <message>
        <source>Ask the computer&apos;s administrator for the right to use %1.</source>
        <translation>Poproś administratora komputera o prawo do używania %1.</translation>
    </message>
    <message>
        <source>ModemManager runs and is not told to leave this port alone: it may send modem commands that disturb the dialer.</source>
        <translation>ModemManager działa i nie ma polecenia, by zostawić ten port w spokoju: może wysyłać polecenia modemu, które zakłócają dialer.</translation>
    </message>
    <message>
        <source>Stop it with &apos;sudo systemctl stop ModemManager&apos;, or reinstall this program&apos;s package, whose rule tells ModemManager to leave known cables alone, and plug the cable in again.</source>
        <translation>Zatrzymaj go poleceniem &apos;sudo systemctl stop ModemManager&apos; albo zainstaluj ponownie pakiet tego programu, którego reguła każe ModemManagerowi zostawić znane kable w spokoju, i podłącz kabel ponownie.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which the site library does not take</source>
        <translation>%1 jest dowiązaniem symbolicznym, którego biblioteka obiektów nie przyjmuje</translation>
    </message>
    <message>
        <source>The name of %1 is not valid text; its letters may show wrong</source>
        <translation>Nazwa %1 nie jest poprawnym tekstem; jej litery mogą być wyświetlane błędnie</translation>
    </message>
    <message>
        <source>More than one site is named %1: %2</source>
        <translation>Kilka obiektów ma nazwę %1: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read; nothing was written to it</source>
        <translation>%1 został w międzyczasie zmieniony przez inny program; nic do niego nie zapisano</translation>
    </message>
    <message>
        <source>Stopped before the read-back; sent, not confirmed.</source>
        <translation>Zatrzymano przed odczytem kontrolnym; wysłane, niepotwierdzone.</translation>
    </message>
    <message>
        <source>Waiting for the port %1 to be plugged in.</source>
        <translation>Oczekiwanie na podłączenie portu %1.</translation>
    </message>
    <message>
        <source>Stopped during the read-back; sent, not confirmed.</source>
        <translation>Zatrzymano podczas odczytu kontrolnego; wysłane, niepotwierdzone.</translation>
    </message>
    <message>
        <source>Waiting for a row: the rows left are under way on other ports.</source>
        <translation>Oczekiwanie na wiersz: pozostałe wiersze są w toku na innych portach.</translation>
    </message>
    <message>
        <source>%1 is not a phone number&apos;s character (0-9, +, *, #): no read of the dialer could be confirmed</source>
        <translation>%1 nie jest znakiem numeru telefonu (0-9, +, *, #): żadnego odczytu dialera nie dałoby się potwierdzić</translation>
    </message>
    <message>
        <source>character %1 is the control character %2, which a text cannot hold: no read of the dialer could be confirmed</source>
        <translation>znak %1 to znak sterujący %2, którego tekst nie może zawierać: żadnego odczytu dialera nie dałoby się potwierdzić</translation>
    </message>
    <message>
        <source>its record goes to an address the dialer does not answer from</source>
        <translation>jego rekord trafia pod adres, z którego dialer nie odpowiada</translation>
    </message>
    <message>
        <source>%1 characters: no read of the dialer could be confirmed with a text of more than %2</source>
        <translation>%1 znaków: przy tekście dłuższym niż %2 znaków żadnego odczytu dialera nie dałoby się potwierdzić</translation>
    </message>
    <message>
        <source>character %1 is the control character %2, which a text cannot hold</source>
        <translation>znak %1 to znak sterujący %2, którego tekst nie może zawierać</translation>
    </message>
    <message>
        <source>a read would give back %1</source>
        <translation>odczyt zwróciłby %1</translation>
    </message>
    <message>
        <source>the dialer&apos;s answers gave this field twice; the form holds the later value</source>
        <translation>odpowiedzi dialera podały to pole dwa razy; formularz zachowuje późniejszą wartość</translation>
    </message>
    <message>
        <source>the dialer&apos;s text ended before its last part came; the field keeps the value it had</source>
        <translation>tekst dialera skończył się, zanim nadeszła jego ostatnia część; pole zachowuje wartość, którą miało</translation>
    </message>
    <message>
        <source>After %1 passes the dialer&apos;s answers changed between passes, so nothing was read.</source>
        <translation>Po %1 przebiegach odpowiedzi dialera zmieniły się między przebiegami, więc nic nie zostało odczytane.</translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields changed between passes, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 przebiegach odpowiedzi dialera dla %n pola zmieniły się między przebiegami, więc nic nie zostało odczytane.</numerusform>
            <numerusform>Po %1 przebiegach odpowiedzi dialera dla %n pól zmieniły się między przebiegami, więc nic nie zostało odczytane.</numerusform>
            <numerusform>Po %1 przebiegach odpowiedzi dialera dla %n pól zmieniły się między przebiegami, więc nic nie zostało odczytane.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make sure nothing changes the dialer&apos;s settings while it is read, and read again; if the answers change again, check the cable.</source>
        <translation>Upewnij się, że nic nie zmienia ustawień dialera podczas odczytu, i odczytaj ponownie; jeśli odpowiedzi znowu się zmienią, sprawdź kabel.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is not written through</source>
        <translation>%1 jest dowiązaniem symbolicznym, przez które nic nie jest zapisywane</translation>
    </message>
    <message>
        <source>Row %1 was programmed and confirmed, and has changed since</source>
        <translation>Wiersz %1 został zaprogramowany i potwierdzony, a od tego czasu się zmienił</translation>
    </message>
    <message>
        <source>no site or file %1</source>
        <translation>brak obiektu ani pliku %1</translation>
    </message>
    <message>
        <source>no template %1</source>
        <translation>brak szablonu %1</translation>
    </message>
    <message>
        <source>header: %1</source>
        <translation>nagłówek: %1</translation>
    </message>
    <message>
        <source>header, %1: %2</source>
        <translation>nagłówek, %1: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <translation>wiersz %1, %2: %3</translation>
    </message>
    <message>
        <source>no site or template column</source>
        <translation>brak kolumny site lub template</translation>
    </message>
    <message>
        <source>a column without a name</source>
        <translation>kolumna bez nazwy</translation>
    </message>
    <message>
        <source>the column is given twice</source>
        <translation>kolumna występuje dwa razy</translation>
    </message>
    <message>
        <source>no field has this key</source>
        <translation>żadne pole nie ma tego klucza</translation>
    </message>
    <message>
        <source>no site named</source>
        <translation>nie podano obiektu</translation>
    </message>
    <message>
        <source>no template named</source>
        <translation>nie podano szablonu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a letter %2 has no byte for</source>
        <translation>„%1” zawiera literę, dla której %2 nie ma bajtu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither 1 nor 0</source>
        <translation>„%1” nie jest ani 1, ani 0</translation>
    </message>
    <message>
        <source>%1 cells under %2 columns</source>
        <translation>%1 komórek pod %2 kolumnami</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Skipped.</source>
        <translation>Pominięto.</translation>
    </message>
    <message>
        <source>Not sent.</source>
        <translation>Nie wysłano.</translation>
    </message>
    <message>
        <source>row %1 (%2): %3</source>
        <translation>wiersz %1 (%2): %3</translation>
    </message>
    <message>
        <source>row %1 (%2) on %3: %4</source>
        <translation>wiersz %1 (%2) na %3: %4</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>Move it away to start the plan afresh.</source>
        <translation>Przenieś go gdzie indziej, aby zacząć plan od nowa.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 w %2</translation>
    </message>
    <message>
        <source>Restore the row, or move %1 away to start the plan afresh.</source>
        <translation>Przywróć wiersz albo przenieś %1 gdzie indziej, aby zacząć plan od nowa.</translation>
    </message>
    <message>
        <source>The trace of row %1 was not kept: %2</source>
        <translation>Zapis komunikacji wiersza %1 nie został zachowany: %2</translation>
    </message>
    <message>
        <source>Row %1 was not kept in the history: %2</source>
        <translation>Wiersz %1 nie został zapisany w historii: %2</translation>
    </message>
    <message>
        <source>A lane&apos;s trace was not kept: %1</source>
        <translation>Zapis komunikacji jednego portu nie został zachowany: %1</translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields agree on values a read cannot take, so nothing was read.</source>
        <translation>
            <numerusform>Po %1 przebiegach odpowiedzi dialera dla %n pola zgadzają się co do wartości, której odczyt nie może przyjąć, więc nic nie zostało odczytane.</numerusform>
            <numerusform>Po %1 przebiegach odpowiedzi dialera dla %n pól zgadzają się co do wartości, których odczyt nie może przyjąć, więc nic nie zostało odczytane.</numerusform>
            <numerusform>Po %1 przebiegach odpowiedzi dialera dla %n pól zgadzają się co do wartości, których odczyt nie może przyjąć, więc nic nie zostało odczytane.</numerusform>
        </translation>
    </message>
    <message>
        <source>Send the dialer a configuration the program has checked, then read again.</source>
        <translation>Wyślij do dialera konfigurację sprawdzoną przez program, a potem odczytaj ponownie.</translation>
    </message>
    <message>
        <source>There is no port %1 on this computer.</source>
        <translation>Ten komputer nie ma portu %1.</translation>
    </message>
    <message>
        <source>Plug the cable in and name its port again; &apos;tarvel ports&apos; lists the ports.</source>
        <translation>Podłącz kabel i ponownie podaj jego port; &apos;tarvel ports&apos; wyświetla porty.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not kept: the number before it in the list is empty</source>
        <translation>„%1” nie zostanie zachowany: numer przed nim na liście jest pusty</translation>
    </message>
    <message>
        <source>%1: the template sets &apos;%2&apos;, which is no field</source>
        <translation>%1: szablon ustawia „%2”, które nie jest polem</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not kept: the number before it in the list is empty</source>
        <translation>Pole „%1” nie zostanie zachowane: numer przed nim na liście jest pusty</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not kept: the number before it in the list is empty</source>
        <translation>%1: pole „%2” nie zostanie zachowane: numer przed nim na liście jest pusty</translation>
    </message>
    <message>
        <source>&apos;%1&apos; would be emptied: the number before it in the list is emptied</source>
        <translation>Pole „%1” zostałoby opróżnione: numer przed nim na liście jest opróżniany</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; would be emptied: the number before it in the list is emptied</source>
        <translation>%1: pole „%2” zostałoby opróżnione: numer przed nim na liście jest opróżniany</translation>
    </message>
    <message>
        <source>Batch %1, row %2, site %3</source>
        <translation>Partia %1, wiersz %2, obiekt %3</translation>
    </message>
    <message>
        <source>%1 is being written by %2 on computer %3 (process %4, since %5); nothing was written to it</source>
        <translation>%1 jest właśnie zapisywany przez %2 na komputerze %3 (proces %4, od %5); nic do niego nie zapisano</translation>
    </message>
    <message>
        <source>%1 is being written by another program; nothing was written to it</source>
        <translation>%1 jest właśnie zapisywany przez inny program; nic do niego nie zapisano</translation>
    </message>
    <message numerus="yes">
        <source>%n characters; the dialer takes %1</source>
        <translation>
            <numerusform>%n znak; dialer przyjmuje %1</numerusform>
            <numerusform>%n znaki; dialer przyjmuje %1</numerusform>
            <numerusform>%n znaków; dialer przyjmuje %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not hexadecimal; the dialer would get 0 for it</source>
        <translation>%1 nie jest liczbą szesnastkową; dialer otrzymałby zamiast tego 0</translation>
    </message>
    <message numerus="yes">
        <source>%n characters; the dialer&apos;s records carry %1 and a read gives back %2</source>
        <translation>
            <numerusform>%n znak; rekordy dialera mieszczą %1, a odczyt zwraca %2</numerusform>
            <numerusform>%n znaki; rekordy dialera mieszczą %1, a odczyt zwraca %2</numerusform>
            <numerusform>%n znaków; rekordy dialera mieszczą %1, a odczyt zwraca %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters; a read gives back %1</source>
        <translation>
            <numerusform>%n znak; odczyt zwraca %1</numerusform>
            <numerusform>%n znaki; odczyt zwraca %1</numerusform>
            <numerusform>%n znaków; odczyt zwraca %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>a quoted field does not end</source>
        <translation>pole w cudzysłowie się nie kończy</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>tekst po cudzysłowie zamykającym</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>cudzysłów wewnątrz pola, które się od niego nie zaczyna</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>%1 is not a CSV file: %2</source>
        <translation>%1 nie jest plikiem CSV: %2</translation>
    </message>
    <message>
        <source>%1 has no header row</source>
        <translation>%1 nie ma wiersza nagłówka</translation>
    </message>
</context>
<context>
    <name>NumberMend</name>
    <message>
        <source> (hidden field %1)</source>
        <translation> (ukryte pole %1)</translation>
    </message>
    <message>
        <source>This field is not on the form, so it cannot be corrected there. Set it to %1, the nearest allowed value?</source>
        <translation>Tego pola nie ma w formularzu, więc nie można go tam poprawić. Ustawić je na %1, najbliższą dozwoloną wartość?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range for &quot;%2&quot; (0 to %3)</source>
        <translation>&apos;%1&apos; jest poza zakresem dla &quot;%2&quot; (0 do %3)</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>A dialer inside the program, to try Send and Read without a cable</source>
        <translation>Dialer wewnątrz programu do wypróbowania wysyłania i odczytu bez kabla</translation>
    </message>
    <message>
        <source>Demo dialer</source>
        <translation>Dialer demo</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save changes?</source>
        <translation>Zapisać zmiany?</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Zapisz konfigurację jako</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>Otwórz konfigurację</translation>
    </message>
    <message>
        <source>Compare with configuration</source>
        <translation>Porównaj z konfiguracją</translation>
    </message>
    <message>
        <source>Export sheet</source>
        <translation>Eksport arkusza</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>Pliki HTML (*.html)</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>wybrane</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>niewybrane</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(puste)</translation>
    </message>
    <message>
        <source>(sent, not saved)</source>
        <translation>(wysłane, niezapisane)</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Edycja: %1</translation>
    </message>
    <message>
        <source>(1 field not confirmed)</source>
        <translation>(1 pole niepotwierdzone)</translation>
    </message>
    <message numerus="yes">
        <source>(%n fields not confirmed)</source>
        <translation>
            <numerusform>(%n pole niepotwierdzone)</numerusform>
            <numerusform>(%n pola niepotwierdzone)</numerusform>
            <numerusform>(%n pól niepotwierdzonych)</numerusform>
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
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zresetuj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Zignoruj</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ni&amp;e dla wszystkich</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zachowaj wszystko</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ta&amp;k dla wszystkich</translation>
    </message>
</context>
<context>
    <name>ReadReport</name>
    <message>
        <source>The configuration was read, but the form cannot hold one value exactly as the dialer does:</source>
        <translation>Konfigurację odczytano, ale formularz nie może przechować jednej wartości dokładnie tak jak dialer:</translation>
    </message>
    <message numerus="yes">
        <source>The configuration was read, but the form cannot hold %n values exactly as the dialer does:</source>
        <translation>
            <numerusform>Konfigurację odczytano, ale formularz nie może przechować %n wartości dokładnie tak jak dialer:</numerusform>
            <numerusform>Konfigurację odczytano, ale formularz nie może przechować %n wartości dokładnie tak jak dialer:</numerusform>
            <numerusform>Konfigurację odczytano, ale formularz nie może przechować %n wartości dokładnie tak jak dialer:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendQuestion</name>
    <message>
        <source>The dialer cannot take this field whole:</source>
        <translation>Dialer nie może przyjąć tego pola w całości:</translation>
    </message>
    <message numerus="yes">
        <source>The dialer cannot take these %n fields whole:</source>
        <translation>
            <numerusform>Dialer nie może przyjąć w całości %n pola:</numerusform>
            <numerusform>Dialer nie może przyjąć w całości tych %n pól:</numerusform>
            <numerusform>Dialer nie może przyjąć w całości tych %n pól:</numerusform>
        </translation>
    </message>
    <message>
        <source>Send anyway, with these values cut or changed?</source>
        <translation>Wysłać mimo to, z tymi wartościami obciętymi lub zmienionymi?</translation>
    </message>
    <message>
        <source>Nothing was sent: the dialer could not give back this value as it stands.</source>
        <translation>Nic nie wysłano: dialer nie mógłby zwrócić tej wartości w obecnej postaci.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: the dialer could not give back these %n values as they stand.</source>
        <translation>
            <numerusform>Nic nie wysłano: dialer nie mógłby zwrócić tej %n wartości w obecnej postaci.</numerusform>
            <numerusform>Nic nie wysłano: dialer nie mógłby zwrócić tych %n wartości w obecnej postaci.</numerusform>
            <numerusform>Nic nie wysłano: dialer nie mógłby zwrócić tych %n wartości w obecnej postaci.</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct and send again.</source>
        <translation>Popraw i wyślij ponownie.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Stored in the dialer, not shown in the form</source>
        <translation>Zapisane w dialerze, niewidoczne w formularzu</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Instalacja</translation>
    </message>
    <message>
        <source>Site (name and address):</source>
        <translation>Obiekt (nazwa i adres):</translation>
    </message>
    <message>
        <source>Dialer serial number / SIM card:</source>
        <translation>Numer seryjny dialera / karta SIM:</translation>
    </message>
    <message>
        <source>Installer (name, company):</source>
        <translation>Instalator (imię i nazwisko, firma):</translation>
    </message>
    <message>
        <source>Date and signature:</source>
        <translation>Data i podpis:</translation>
    </message>
    <message>
        <source>(not saved to a file)</source>
        <translation>(niezapisane w pliku)</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Arkusz konfiguracji</translation>
    </message>
    <message>
        <source>Tarvel GSM dialer</source>
        <translation>Dialer GSM Tarvel</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Written by Programmer for Tarvel.</source>
        <translation>Utworzono programem Programator Tarvel.</translation>
    </message>
</context>
<context>
    <name>TextBytes</name>
    <message>
        <source>left out: %1</source>
        <translation>pominięto: %1</translation>
    </message>
    <message>
        <source>Not in %1: %2</source>
        <translation>Brak w %1: %2</translation>
    </message>
    <message>
        <source>%1 (Central European)</source>
        <translation>%1 (środkowoeuropejska)</translation>
    </message>
    <message>
        <source>%1 (Cyrillic)</source>
        <translation>%1 (cyrylica)</translation>
    </message>
    <message>
        <source>%1 (Western European)</source>
        <translation>%1 (zachodnioeuropejska)</translation>
    </message>
    <message>
        <source>%1 (Baltic)</source>
        <translation>%1 (bałtycka)</translation>
    </message>
</context>
<context>
    <name>tarvel::app::Program</name>
    <message>
        <source>The folder %1 beside this copy&apos;s programs cannot be written. The history and the site library are kept in your profile, in %2.</source>
        <translation>Do folderu %1 obok programów tej kopii nie można zapisywać. Historia i biblioteka obiektów są przechowywane w Twoim profilu, w %2.</translation>
    </message>
    <message>
        <source>The program stopped unexpectedly the last time it ran. A record of it was kept on this computer, in %1. Nothing was sent anywhere; a support report includes the record.</source>
        <translation>Program przy ostatnim uruchomieniu nieoczekiwanie się zakończył. Zapis o tym pozostał na tym komputerze, w %1. Nic nigdzie nie zostało wysłane; raport dla wsparcia zawiera ten zapis.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ApplyTemplateDialog</name>
    <message>
        <source>Apply template %1</source>
        <translation>Zastosowanie szablonu %1</translation>
    </message>
    <message>
        <source>The form already holds every value the template %1 sets.</source>
        <translation>Formularz zawiera już wszystkie wartości, które ustawia szablon %1.</translation>
    </message>
    <message>
        <source>The template %1 changes this field.</source>
        <translation>Szablon %1 zmienia to pole.</translation>
    </message>
    <message>
        <source>The template %1 changes these %2 fields.</source>
        <translation>Szablon %1 zmienia te pola (razem %2).</translation>
    </message>
    <message>
        <source> Untick a row to keep the form&apos;s value; applying is one step that Undo takes back.</source>
        <translation> Odznacz wiersz, aby zachować wartość formularza; zastosowanie to jeden krok, który Cofnij odwraca.</translation>
    </message>
    <message>
        <source>Fields the template changes</source>
        <translation>Pola, które zmienia szablon</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>In the form</source>
        <translation>W formularzu</translation>
    </message>
    <message>
        <source>In the template</source>
        <translation>W szablonie</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>Apply template %1 to %2</source>
        <translation>Zastosowanie szablonu %1 do %2</translation>
    </message>
    <message>
        <source>The site %1 already holds every value the template %2 sets; Apply records the template in it.</source>
        <translation>Obiekt %1 zawiera już wszystkie wartości, które ustawia szablon %2; Zastosuj zapisuje w nim szablon.</translation>
    </message>
    <message>
        <source>The template %1 changes this field of the site %2.</source>
        <translation>Szablon %1 zmienia to pole obiektu %2.</translation>
    </message>
    <message>
        <source>The template %1 changes these %2 fields of the site %3.</source>
        <translation>Szablon %1 zmienia w obiekcie %3 te pola (razem %2).</translation>
    </message>
    <message>
        <source> Untick a row to keep the site&apos;s value; Apply saves the site, Cancel leaves it as it is.</source>
        <translation> Odznacz wiersz, aby zachować wartość obiektu; Zastosuj zapisuje obiekt, Anuluj pozostawia go bez zmian.</translation>
    </message>
    <message>
        <source>In the site</source>
        <translation>W obiekcie</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::BatchCommands</name>
    <message>
        <source>Program &amp;many dialers...</source>
        <translation>Programuj &amp;wiele dialerów...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::BatchWindow</name>
    <message>
        <source>Program many dialers</source>
        <translation>Programowanie wielu dialerów</translation>
    </message>
    <message>
        <source>No plan chosen.</source>
        <translation>Nie wybrano planu.</translation>
    </message>
    <message>
        <source>&amp;Plan...</source>
        <translation>&amp;Plan...</translation>
    </message>
    <message>
        <source>Ports to program on</source>
        <translation>Porty do programowania</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Lanes</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Weryfikacja</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Rows of the plan</source>
        <translation>Wiersze planu</translation>
    </message>
    <message>
        <source>S&amp;kip row</source>
        <translation>Po&amp;miń wiersz</translation>
    </message>
    <message>
        <source>&amp;Retry row</source>
        <translation>Po&amp;nów wiersz</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>Write s&amp;heets...</source>
        <translation>Zapisz &amp;arkusze...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Zapisz raport</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>Sheets folder</source>
        <translation>Folder arkuszy</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Otwórz plan</translation>
    </message>
    <message>
        <source>Plans (*.csv);;All files (*)</source>
        <translation>Plany (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The plan cannot be run:
%1</source>
        <translation>Nie można wykonać planu:
%1</translation>
    </message>
    <message>
        <source>Choose a plan and at least one port first.</source>
        <translation>Najpierw wybierz plan i co najmniej jeden port.</translation>
    </message>
    <message>
        <source>read-back %p%</source>
        <translation>odczyt kontrolny %p%</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>%1 of %2 rows done and confirmed.</source>
        <translation>Gotowe i potwierdzone wiersze: %1 z %2.</translation>
    </message>
    <message>
        <source>Sa&amp;ve report...</source>
        <translation>Zapisz &amp;raport...</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>oczekuje</translation>
    </message>
    <message>
        <source>started</source>
        <translation>rozpoczęty</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>wysłany</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>nieudany</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pominięty</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>potwierdzone</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>różni się</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>niepotwierdzone</translation>
    </message>
    <message>
        <source>Port path, e.g. /dev/ttyUSB0 or COM3</source>
        <translation>Ścieżka portu, np. /dev/ttyUSB0 lub COM3</translation>
    </message>
    <message>
        <source>Port path</source>
        <translation>Ścieżka portu</translation>
    </message>
    <message>
        <source>&amp;Add port</source>
        <translation>&amp;Dodaj port</translation>
    </message>
    <message>
        <source> The progress could not be kept: %1.</source>
        <translation> Nie udało się zapisać postępu: %1.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CableDoctorDialog</name>
    <message>
        <source>Check the cable</source>
        <translation>Sprawdzenie kabla</translation>
    </message>
    <message>
        <source>Check &amp;again</source>
        <translation>Sprawdź &amp;ponownie</translation>
    </message>
    <message>
        <source>No trouble found; no USB serial adapter is plugged in.</source>
        <translation>Nie znaleziono problemu; nie podłączono żadnego adaptera szeregowego USB.</translation>
    </message>
    <message>
        <source>No trouble found.</source>
        <translation>Nie znaleziono problemu.</translation>
    </message>
    <message>
        <source>Should the dialer still not answer, check that it is powered and that the cable sits firmly in both connectors.</source>
        <translation>Jeśli dialer nadal nie odpowiada, sprawdź, czy jest zasilany i czy kabel mocno siedzi w obu złączach.</translation>
    </message>
    <message>
        <source>What keeps the cable from working, and what to do:</source>
        <translation>Co przeszkadza kablowi działać i co z tym zrobić:</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CompareCommands</name>
    <message>
        <source>No such file: %1</source>
        <translation>Nie ma takiego pliku: %1</translation>
    </message>
    <message>
        <source>Not confirmed by the read</source>
        <translation>Niepotwierdzone przez odczyt</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::CompareMarks</name>
    <message>
        <source>Differs from %1, which holds: %2</source>
        <translation>Różni się od %1, gdzie jest: %2</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::DifferencesWindow</name>
    <message>
        <source>Differences with %1</source>
        <translation>Różnice: %1</translation>
    </message>
    <message>
        <source>The form holds the same as %1.</source>
        <translation>Formularz zawiera to samo co porównywana konfiguracja (%1).</translation>
    </message>
    <message>
        <source>1 field of the form differs from %1; it is marked in the form with a frame and ≠.</source>
        <translation>1 pole formularza różni się od porównywanej konfiguracji (%1); jest oznaczone w formularzu ramką i ≠.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of the form differ from %1; they are marked in the form with a frame and ≠.</source>
        <translation>
            <numerusform>%n pole formularza różni się od porównywanej konfiguracji (%1); jest oznaczone w formularzu ramką i ≠.</numerusform>
            <numerusform>%n pola formularza różnią się od porównywanej konfiguracji (%1); są oznaczone w formularzu ramką i ≠.</numerusform>
            <numerusform>%n pól formularza różni się od porównywanej konfiguracji (%1); są oznaczone w formularzu ramką i ≠.</numerusform>
        </translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>In the form</source>
        <translation>W formularzu</translation>
    </message>
    <message>
        <source>Last changed by</source>
        <translation>Ostatnio zmienił</translation>
    </message>
    <message numerus="yes">
        <source>%n fields of the form differ from %1.</source>
        <translation>
            <numerusform>%n pole formularza różni się od porównywanej konfiguracji (%1).</numerusform>
            <numerusform>%n pola formularza różnią się od porównywanej konfiguracji (%1).</numerusform>
            <numerusform>%n pól formularza różni się od porównywanej konfiguracji (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvel::ui::DocumentCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Otwarcie %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>The form holds changes that are in no file.</source>
        <translation>Formularz zawiera zmiany, których nie ma w żadnym pliku.</translation>
    </message>
    <message>
        <source>The form holds changes not saved to %1.</source>
        <translation>Formularz zawiera zmiany niezapisane w %1.</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>Nie ma takiego pliku: %1</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ExportPath</name>
    <message>
        <source>Table (*.csv *.xlsx)</source>
        <translation>Tabela (*.csv *.xlsx)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Skoroszyt Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::HistoryCommands</name>
    <message>
        <source>Open snapshot %1</source>
        <translation>Otwarcie migawki %1</translation>
    </message>
    <message>
        <source>Send the snapshot %1 to the dialer on %2?

It replaces the whole configuration the dialer holds.</source>
        <translation>Wysłać migawkę %1 do dialera na %2?

Zastąpi ona całą konfigurację zapisaną w dialerze.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::HistoryWindow</name>
    <message>
        <source>Read, before a send</source>
        <translation>Odczytane przed wysłaniem</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytane</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłane</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>zweryfikowane</translation>
    </message>
    <message>
        <source>holds other values</source>
        <translation>zawiera inne wartości</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>niepotwierdzone</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>weryfikacja nieudana</translation>
    </message>
    <message>
        <source>History of transfers</source>
        <translation>Historia transmisji</translation>
    </message>
    <message>
        <source>Filter: port, file name, note, date ...</source>
        <translation>Filtr: port, nazwa pliku, notatka, data ...</translation>
    </message>
    <message>
        <source>Filter the snapshots</source>
        <translation>Filtruj migawki</translation>
    </message>
    <message>
        <source>Snapshots, newest first</source>
        <translation>Migawki, od najnowszej</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Weryfikacja</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>&amp;Open in the form</source>
        <translation>&amp;Otwórz w formularzu</translation>
    </message>
    <message>
        <source>&amp;Compare with the form</source>
        <translation>&amp;Porównaj z formularzem</translation>
    </message>
    <message>
        <source>S&amp;end again...</source>
        <translation>W&amp;yślij ponownie...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>read</source>
        <translation>odczytane</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>wysłane</translation>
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
        <translation>Kliknij dwukrotnie, aby napisać notatkę</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged entr(y/ies) of the history could not be read and are not listed.</source>
        <translation>
            <numerusform>%n uszkodzonego wpisu historii nie można odczytać i nie ma go na liście.</numerusform>
            <numerusform>%n uszkodzonych wpisów historii nie można odczytać i nie ma ich na liście.</numerusform>
            <numerusform>%n uszkodzonych wpisów historii nie można odczytać i nie ma ich na liście.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the snapshot %1 from the history?</source>
        <translation>Usunąć migawkę %1 z historii?</translation>
    </message>
    <message>
        <source>Show the snapshots of the site</source>
        <translation>Pokaż migawki obiektu</translation>
    </message>
    <message>
        <source>Only the transfers of one site of the library</source>
        <translation>Tylko transfery jednego obiektu z biblioteki</translation>
    </message>
    <message>
        <source>All sites</source>
        <translation>Wszystkie obiekty</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Show the snapshots of the technician</source>
        <translation>Pokaż migawki technika</translation>
    </message>
    <message>
        <source>Only the transfers one technician made</source>
        <translation>Tylko transfery wykonane przez jednego technika</translation>
    </message>
    <message>
        <source>All technicians</source>
        <translation>Wszyscy technicy</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>na komputerze %1</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;ksportuj...</translation>
    </message>
    <message>
        <source>The transfers shown, as a table for the office (CSV or Excel)</source>
        <translation>Pokazane transfery jako tabela dla biura (CSV lub Excel)</translation>
    </message>
    <message>
        <source>transfers.csv</source>
        <translation>transfery.csv</translation>
    </message>
    <message>
        <source>A report is written as a .csv or an .xlsx file.</source>
        <translation>Raport zapisuje się jako plik .csv lub .xlsx.</translation>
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
        <translation>niezmienione od %1</translation>
    </message>
    <message>
        <source>last saved by %1</source>
        <translation>ostatnio zapisał %1</translation>
    </message>
    <message>
        <source>before this record was kept</source>
        <translation>sprzed prowadzenia tego zapisu</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Ostatnie p&amp;liki</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Export sheet...</source>
        <translation>&amp;Eksportuj arkusz...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Compare with...</source>
        <translation>P&amp;orównaj z...</translation>
    </message>
    <message>
        <source>Clear &amp;marks</source>
        <translation>Usuń &amp;znaczniki</translation>
    </message>
    <message>
        <source>C&amp;lear form</source>
        <translation>&amp;Wyczyść formularz</translation>
    </message>
    <message>
        <source>&amp;Dialer</source>
        <translation>Dia&amp;ler</translation>
    </message>
    <message>
        <source>S&amp;end to dialer</source>
        <translation>W&amp;yślij do dialera</translation>
    </message>
    <message>
        <source>&amp;Read from dialer</source>
        <translation>O&amp;dczytaj z dialera</translation>
    </message>
    <message>
        <source>&amp;Test connection</source>
        <translation>&amp;Test połączenia</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historia...</translation>
    </message>
    <message>
        <source>&amp;Port path...</source>
        <translation>Ś&amp;cieżka portu...</translation>
    </message>
    <message>
        <source>&amp;Check the cable...</source>
        <translation>Sprawdź &amp;kabel...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::MergeVersionsDialog</name>
    <message>
        <source>Merge versions of %1</source>
        <translation>Scal wersje obiektu %1</translation>
    </message>
    <message>
        <source>Both versions hold the same values; Merge puts the other version away.</source>
        <translation>Obie wersje mają te same wartości; Scal odkłada drugą wersję.</translation>
    </message>
    <message numerus="yes">
        <source>The two versions differ in %n field(s). Tick a row to take that version&apos;s value; the others keep this version&apos;s. Merge saves the site and puts the other version into deleted/.</source>
        <translation>
            <numerusform>Wersje różnią się w %n polu. Zaznacz wiersz, aby wziąć wartość drugiej wersji; pozostałe zachowują wartość tej wersji. Scal zapisuje obiekt i przenosi drugą wersję do deleted/.</numerusform>
            <numerusform>Wersje różnią się w %n polach. Zaznacz wiersz, aby wziąć wartość drugiej wersji; pozostałe zachowują wartość tej wersji. Scal zapisuje obiekt i przenosi drugą wersję do deleted/.</numerusform>
            <numerusform>Wersje różnią się w %n polach. Zaznacz wiersz, aby wziąć wartość drugiej wersji; pozostałe zachowują wartość tej wersji. Scal zapisuje obiekt i przenosi drugą wersję do deleted/.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields in which the versions differ</source>
        <translation>Pola, w których wersje się różnią</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>This version
%1</source>
        <translation>Ta wersja
%1</translation>
    </message>
    <message>
        <source>That version
%1</source>
        <translation>Druga wersja
%1</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Scal</translation>
    </message>
    <message>
        <source>Merge versions of %1 (version %2 of %3)</source>
        <translation>Scal wersje obiektu %1 (wersja %2 z %3)</translation>
    </message>
    <message>
        <source>Other version %1 of %2; the site holds the merges before it.</source>
        <translation>Kolejna wersja %1 z %2; obiekt zawiera już wcześniejsze scalenia.</translation>
    </message>
    <message>
        <source>Other version %1 of %2.</source>
        <translation>Kolejna wersja %1 z %2.</translation>
    </message>
    <message>
        <source>Under each value: who changed it in that version, and when.</source>
        <translation>Pod każdą wartością: kto ją zmienił w tej wersji i kiedy.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::NewSiteDialog</name>
    <message>
        <source>New site</source>
        <translation>Nowy obiekt</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>Nazwa obiektu</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Customer:</source>
        <translation>&amp;Klient:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>&amp;Uwagi:</translation>
    </message>
    <message>
        <source>The library holds a site of this name already.</source>
        <translation>Biblioteka zawiera już obiekt o tej nazwie.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::NumberField</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Zwiększ</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Z&amp;mniejsz</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PageControl</name>
    <message>
        <source>%1, holds differences</source>
        <translation>%1, zawiera różnice</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Pages of %1</source>
        <translation>Strony: %1</translation>
    </message>
    <message>
        <source>%1, holds fields not confirmed by the read</source>
        <translation>%1, zawiera pola niepotwierdzone przez odczyt</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PortCommands</name>
    <message>
        <source>Port path</source>
        <translation>Ścieżka portu</translation>
    </message>
    <message>
        <source>The port&apos;s path (/dev/serial/by-id/..., /dev/pts/3):</source>
        <translation>Ścieżka portu (/dev/serial/by-id/..., /dev/pts/3):</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::PortSelector</name>
    <message>
        <source>%1 (unplugged)</source>
        <translation>%1 (odłączony)</translation>
    </message>
    <message>
        <source>Choose the port</source>
        <translation>Wybierz port</translation>
    </message>
    <message>
        <source>No port is chosen: several ports could be the dialer&apos;s cable.</source>
        <translation>Nie wybrano portu: kabel dialera może być na kilku portach.</translation>
    </message>
    <message>
        <source>Choose the port the cable is plugged into.</source>
        <translation>Wybierz port, do którego podłączony jest kabel.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::ReadBackOption</name>
    <message>
        <source>Read back and compare after sending</source>
        <translation>Po wysłaniu odczytaj i porównaj</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::RecoveryCommands</name>
    <message>
        <source>Restore the recovered form</source>
        <translation>Przywrócenie uratowanego formularza</translation>
    </message>
    <message>
        <source>%1 was changed since the recovered form was last opened or saved there.

Overwrite it with the recovered form?</source>
        <translation>%1 zmienił się, odkąd uratowany formularz był tam ostatnio otwarty lub zapisany.

Nadpisać go uratowanym formularzem?</translation>
    </message>
    <message>
        <source>Recovered form</source>
        <translation>Uratowany formularz</translation>
    </message>
    <message>
        <source>The program stopped before this form was saved. It was last changed on %1.</source>
        <translation>Program zakończył się, zanim ten formularz został zapisany. Ostatnio zmieniony %1.</translation>
    </message>
    <message>
        <source>It belongs to no file.</source>
        <translation>Nie należy do żadnego pliku.</translation>
    </message>
    <message>
        <source>Its file: %1</source>
        <translation>Jego plik: %1</translation>
    </message>
    <message>
        <source>The file has changed since.</source>
        <translation>Plik od tego czasu się zmienił.</translation>
    </message>
    <message>
        <source>the empty form</source>
        <translation>pusty formularz</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Później</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SettingsCommands</name>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Code page of texts</source>
        <translation>&amp;Strona kodowa tekstów</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The language changes when the program starts again.</source>
        <translation>Język zmieni się po ponownym uruchomieniu programu.</translation>
    </message>
    <message>
        <source>&amp;Technician...</source>
        <translation>&amp;Technik...</translation>
    </message>
    <message>
        <source>&amp;History folder...</source>
        <translation>Folder &amp;historii...</translation>
    </message>
    <message>
        <source>History folder</source>
        <translation>Folder historii</translation>
    </message>
    <message>
        <source>TARVEL_HISTORY_DIR is set, so the history stays in %1 while it is; %2 is kept for the starts without it.</source>
        <translation>TARVEL_HISTORY_DIR jest ustawiona, więc historia pozostaje w %1, dopóki jest ustawiona; %2 zostaje zapamiętany na uruchomienia bez niej.</translation>
    </message>
    <message>
        <source>The history is kept in %1 from now on; the snapshots kept so far stay in %2.</source>
        <translation>Historia jest od teraz przechowywana w %1; zapisane dotąd migawki zostają w %2.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SheetCommands</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Arkusz konfiguracji</translation>
    </message>
    <message>
        <source>Configuration sheet %1</source>
        <translation>Arkusz konfiguracji %1</translation>
    </message>
    <message>
        <source>Print sheet</source>
        <translation>Drukuj arkusz</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SiteCommands</name>
    <message>
        <source>Apply template</source>
        <translation>Zastosuj szablon</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>S&amp;ites...</source>
        <translation>O&amp;biekty...</translation>
    </message>
    <message>
        <source>Save as &amp;template...</source>
        <translation>Zapisz jako &amp;szablon...</translation>
    </message>
    <message>
        <source>Apply &amp;template...</source>
        <translation>Zastosuj sza&amp;blon...</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened here.

Overwrite it with the form? No leaves it and compares the form with it.</source>
        <translation>%1 został zmieniony przez inny program od czasu otwarcia tutaj.

Nadpisać go formularzem? Nie pozostawia go i porównuje z nim formularz.</translation>
    </message>
    <message>
        <source>The site library holds no template yet: File &gt; Save as template... makes one from the form. Templates are kept in %1.</source>
        <translation>Biblioteka obiektów nie zawiera jeszcze szablonu: Plik &gt; Zapisz jako szablon... tworzy go z formularza. Szablony są przechowywane w %1.</translation>
    </message>
    <message>
        <source>Apply template %1</source>
        <translation>Zastosowanie szablonu %1</translation>
    </message>
    <message>
        <source>The site %1 was changed by another program while its preview was open, so the template was not applied to it. Its file is as that program saved it; update it again to see the template&apos;s changes over it.</source>
        <translation>Obiekt %1 został zmieniony przez inny program, gdy jego podgląd był otwarty, więc szablon nie został do niego zastosowany. Jego plik jest taki, jak zapisał go tamten program; zaktualizuj go ponownie, aby zobaczyć zmiany szablonu względem niego.</translation>
    </message>
    <message>
        <source>Compare with site</source>
        <translation>Porównaj z obiektem</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Obiekt:</translation>
    </message>
    <message>
        <source>Compare with s&amp;ite...</source>
        <translation>Porównaj z obi&amp;ektem...</translation>
    </message>
    <message>
        <source>The site library holds no site yet: File &gt; Sites... makes one from the form.</source>
        <translation>Biblioteka obiektów nie ma jeszcze obiektu: Plik &gt; Obiekty... tworzy go z formularza.</translation>
    </message>
    <message>
        <source>site %1</source>
        <translation>obiekt %1</translation>
    </message>
    <message>
        <source>site %1, saved by %2 on %3</source>
        <translation>obiekt %1, zapisał %2 na komputerze %3</translation>
    </message>
    <message>
        <source>%1 has %2 open on %3 (still there at %4).

Take it over? No opens it read-only: Save will not write it.</source>
        <translation>%1 ma %2 otwarty na komputerze %3 (jeszcze o %4).

Przejąć? Nie otwiera go tylko do odczytu: Zapisz go nie zapisze.</translation>
    </message>
    <message>
        <source>%1 is open read-only: another technician edits it. Save as... keeps the form in another file.</source>
        <translation>%1 jest otwarty tylko do odczytu: edytuje go inny technik. Zapisz jako... zapisze formularz w innym pliku.</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SitesWindow</name>
    <message>
        <source>read</source>
        <translation>odczytane</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>wysłane</translation>
    </message>
    <message>
        <source>, verified</source>
        <translation>, zweryfikowane</translation>
    </message>
    <message>
        <source>, check failed</source>
        <translation>, weryfikacja nieudana</translation>
    </message>
    <message>
        <source>Name of the site:</source>
        <translation>Nazwa obiektu:</translation>
    </message>
    <message>
        <source>Show &amp;deleted sites</source>
        <translation>Pokaż &amp;usunięte obiekty</translation>
    </message>
    <message>
        <source>Sites - %1</source>
        <translation>Obiekty - %1</translation>
    </message>
    <message>
        <source>Search: name, customer, address, notes ...</source>
        <translation>Szukaj: nazwa, klient, adres, notatki ...</translation>
    </message>
    <message>
        <source>Search the sites</source>
        <translation>Szukaj obiektów</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Obiekty</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>In line with it</source>
        <translation>Zgodny z nim</translation>
    </message>
    <message>
        <source>Last transfer</source>
        <translation>Ostatnia transmisja</translation>
    </message>
    <message>
        <source>&amp;New site from the form...</source>
        <translation>&amp;Nowy obiekt z formularza...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Zmień nazwę...</translation>
    </message>
    <message>
        <source>D&amp;uplicate...</source>
        <translation>&amp;Duplikuj...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Library: %1</source>
        <translation>Biblioteka: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>template changed</source>
        <translation>szablon się zmienił</translation>
    </message>
    <message>
        <source>Rename site</source>
        <translation>Zmień nazwę obiektu</translation>
    </message>
    <message>
        <source>Duplicate site</source>
        <translation>Duplikuj obiekt</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (kopia)</translation>
    </message>
    <message>
        <source>Delete the site %1? It goes into the library&apos;s deleted folder, from where it can be restored.</source>
        <translation>Usunąć obiekt %1? Trafi do folderu usuniętych w bibliotece, skąd można go przywrócić.</translation>
    </message>
    <message>
        <source>Update from &amp;template...</source>
        <translation>&amp;Aktualizuj z szablonu...</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Only sites whose template &amp;changed</source>
        <translation>Tylko obiekty ze z&amp;mienionym szablonem</translation>
    </message>
    <message>
        <source>site differs</source>
        <translation>obiekt się różni</translation>
    </message>
    <message>
        <source>template not in the library</source>
        <translation>szablonu nie ma w bibliotece</translation>
    </message>
    <message>
        <source>The site holds the values of its template, as it is in the library</source>
        <translation>Obiekt ma wartości swojego szablonu, takiego jak w bibliotece</translation>
    </message>
    <message>
        <source>The template was changed since it was applied to the site</source>
        <translation>Szablon zmienił się, odkąd został zastosowany do obiektu</translation>
    </message>
    <message>
        <source>A field the template sets holds another value in the site (a row left out when it was applied, or a later change)</source>
        <translation>Pole ustawiane przez szablon ma w obiekcie inną wartość (wiersz pominięty przy stosowaniu szablonu lub późniejsza zmiana)</translation>
    </message>
    <message>
        <source>The library holds no template of that name (it was applied from a file, or removed since)</source>
        <translation>Biblioteka nie ma szablonu o tej nazwie (został zastosowany z pliku lub w międzyczasie usunięty)</translation>
    </message>
    <message>
        <source>The sites whose template was changed since it was applied to them, or where a field the template sets holds another value</source>
        <translation>Obiekty, których szablon zmienił się, odkąd został do nich zastosowany, lub w których pole ustawiane przez szablon ma inną wartość</translation>
    </message>
    <message>
        <source>Saved on %1, %2</source>
        <translation>Zapisano na komputerze %1, %2</translation>
    </message>
    <message>
        <source>Show the sites a technician saved last</source>
        <translation>Pokaż obiekty ostatnio zapisane przez technika</translation>
    </message>
    <message>
        <source>All technicians</source>
        <translation>Wszyscy technicy</translation>
    </message>
    <message>
        <source>Saved by</source>
        <translation>Zapisał</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;ksportuj...</translation>
    </message>
    <message>
        <source>The sites shown, as a table for the office (CSV or Excel)</source>
        <translation>Pokazane obiekty jako tabela dla biura (CSV lub Excel)</translation>
    </message>
    <message>
        <source>sites.csv</source>
        <translation>obiekty.csv</translation>
    </message>
    <message>
        <source>A report is written as a .csv or an .xlsx file.</source>
        <translation>Raport zapisuje się jako plik .csv lub .xlsx.</translation>
    </message>
    <message>
        <source>&amp;Merge versions...</source>
        <translation>Scal &amp;wersje...</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n version(s))</source>
        <translation>
            <numerusform>%1 (%n wersja)</numerusform>
            <numerusform>%1 (%n wersje)</numerusform>
            <numerusform>%1 (%n wersji)</numerusform>
        </translation>
    </message>
    <message>
        <source>The site was changed by another program while the preview was open, so nothing was merged; both versions are kept. Merge again to see the differences as they are now.</source>
        <translation>Inny program zmienił obiekt, gdy podgląd był otwarty, więc nic nie scalono; obie wersje zostają. Scal ponownie, aby zobaczyć różnice w obecnym stanie.</translation>
    </message>
    <message>
        <source>saved by %1 on %2</source>
        <translation>zapisał %1 na komputerze %2</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SupportCommands</name>
    <message>
        <source>Save the support report</source>
        <translation>Zapisz raport dla wsparcia</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Pliki zip (*.zip)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Create a support &amp;report...</source>
        <translation>Utwórz &amp;raport dla wsparcia...</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SupportReportDialog</name>
    <message>
        <source>Create a support report</source>
        <translation>Utwórz raport dla wsparcia</translation>
    </message>
    <message>
        <source>&amp;What happened? Your words go into the report:</source>
        <translation>&amp;Co się stało? Twój opis trafi do raportu:</translation>
    </message>
    <message>
        <source>&amp;Include phone numbers and SMS texts as they are</source>
        <translation>&amp;Dołącz numery telefonów i teksty SMS bez zmian</translation>
    </message>
    <message>
        <source>What goes into the report (nothing is sent anywhere):</source>
        <translation>Co trafi do raportu (nic nie jest nigdzie wysyłane):</translation>
    </message>
    <message>
        <source>&amp;Save report...</source>
        <translation>&amp;Zapisz raport...</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Nie udało się zapisać raportu do %1: %2</translation>
    </message>
    <message>
        <source>The report was written to %1. Hand it to whoever helps you; nothing was sent anywhere.</source>
        <translation>Raport zapisano w %1. Przekaż go osobie, która ci pomaga; nic nie zostało nigdzie wysłane.</translation>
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
        <translation>Witamy. Kto pracuje na tym komputerze? Każdy transfer, zapis obiektu i wiersz partii zapisuje imię technika i nazwę komputera, aby biuro wiedziało, kto i kiedy programował dialer. Później zmienisz to w Ustawienia &gt; Technik...</translation>
    </message>
    <message>
        <source>Every transfer, site save and batch row records this name and the computer&apos;s.</source>
        <translation>Każdy transfer, zapis obiektu i wiersz partii zapisuje to imię i nazwę komputera.</translation>
    </message>
    <message>
        <source>Technician&apos;s name</source>
        <translation>Imię i nazwisko technika</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Imię i nazwisko:</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::TemplateFieldsDialog</name>
    <message>
        <source>Save as template</source>
        <translation>Zapisz jako szablon</translation>
    </message>
    <message>
        <source>Name of the template</source>
        <translation>Nazwa szablonu</translation>
    </message>
    <message>
        <source>For example: Company defaults</source>
        <translation>Na przykład: Ustawienia firmowe</translation>
    </message>
    <message>
        <source>Fields the template sets</source>
        <translation>Pola ustawiane przez szablon</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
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
        <translation>Odczyt z dialera</translation>
    </message>
    <message>
        <source>The dialer answered on %1 in %2 ms.</source>
        <translation>Dialer odpowiedział przez %1 w %2 ms.</translation>
    </message>
    <message>
        <source>The transfer is done, but the history could not keep it: %1</source>
        <translation>Transmisja zakończona, ale historia nie mogła jej zapisać: %1</translation>
    </message>
    <message>
        <source>Read again with more passes; should that fail too, the cable or its connector is the likely cause.</source>
        <translation>Odczytaj ponownie z większą liczbą przebiegów; jeśli i to zawiedzie, prawdopodobną przyczyną jest kabel lub jego złącze.</translation>
    </message>
    <message>
        <source>Or open the read as far as it was confirmed: the form then holds the confirmed fields, the others keep their values and are marked as not confirmed. Nothing is sent or saved.</source>
        <translation>Możesz też otworzyć odczyt w potwierdzonym zakresie: formularz zawiera wtedy potwierdzone pola, pozostałe zachowują swoje wartości i są oznaczone jako niepotwierdzone. Nic nie zostanie wysłane ani zapisane.</translation>
    </message>
    <message>
        <source>Open the read as far as confirmed</source>
        <translation>Otwarcie odczytu w potwierdzonym zakresie</translation>
    </message>
    <message>
        <source>... and %1 more fields</source>
        <translation>... i inne pola: %1</translation>
    </message>
    <message>
        <source>Read the dialer back again now?</source>
        <translation>Odczytać teraz dialer ponownie w celu kontroli?</translation>
    </message>
    <message>
        <source>Check the cable now?</source>
        <translation>Sprawdzić kabel teraz?</translation>
    </message>
</context>
<context>
    <name>tarvel::ui::VerifyReport</name>
    <message>
        <source>Read back after sending</source>
        <translation>Odczyt kontrolny po wysłaniu</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Dialer</source>
        <translation>Dialer</translation>
    </message>
    <message>
        <source>All fields match: the dialer holds what the form shows.</source>
        <translation>Wszystkie pola są zgodne: dialer zawiera to, co pokazuje formularz.</translation>
    </message>
    <message>
        <source>1 field in the dialer differs from the form.</source>
        <translation>1 pole w dialerze różni się od formularza.</translation>
    </message>
    <message numerus="yes">
        <source>%n fields in the dialer differ from the form.</source>
        <translation>
            <numerusform>%n pole w dialerze różni się od formularza.</numerusform>
            <numerusform>%n pola w dialerze różnią się od formularza.</numerusform>
            <numerusform>%n pól w dialerze różni się od formularza.</numerusform>
        </translation>
    </message>
    <message>
        <source> Send again; a field that differs again does not fit the dialer.</source>
        <translation> Wyślij ponownie; pole, które znów będzie się różnić, nie mieści się w dialerze.</translation>
    </message>
</context>
</TS>
