<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ReadReport</name>
    <message numerus="yes">
        <source>The configuration was read, but the form cannot hold %n values exactly as the dialer does:</source>
        <translation>
            <numerusform>The configuration was read, but the form cannot hold %n value exactly as the dialer does:</numerusform>
            <numerusform>The configuration was read, but the form cannot hold %n values exactly as the dialer does:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendQuestion</name>
    <message numerus="yes">
        <source>The dialer cannot take these %n fields whole:</source>
        <translation>
            <numerusform>The dialer cannot take this %n field whole:</numerusform>
            <numerusform>The dialer cannot take these %n fields whole:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvel::ui::DifferencesWindow</name>
    <message numerus="yes">
        <source>%n fields of the form differ from %1; they are marked in the form with a frame and ≠.</source>
        <translation>
            <numerusform>%n field of the form differs from %1; it is marked in the form with a frame and ≠.</numerusform>
            <numerusform>%n fields of the form differ from %1; they are marked in the form with a frame and ≠.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvel::ui::HistoryWindow</name>
    <message numerus="yes">
        <source>%n damaged entr(y/ies) of the history could not be read and are not listed.</source>
        <translation>
            <numerusform>%n damaged entry of the history could not be read and is not listed.</numerusform>
            <numerusform>%n damaged entries of the history could not be read and are not listed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvel::ui::VerifyReport</name>
    <message numerus="yes">
        <source>%n fields in the dialer differ from the form.</source>
        <translation>
            <numerusform>%n field in the dialer differs from the form.</numerusform>
            <numerusform>%n fields in the dialer differ from the form.</numerusform>
        </translation>
    </message>
</context>
</TS>
