<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Dialogs</name>
    <message numerus="yes">
        <source>Pass %1 of at most %2: %n fields not yet confirmed</source>
        <translation>
            <numerusform>Pass %1 of at most %2: %n field not yet confirmed</numerusform>
            <numerusform>Pass %1 of at most %2: %n fields not yet confirmed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FailedRead</name>
    <message numerus="yes">
        <source>%n fields of this form were not confirmed by the read: they still hold the form&apos;s earlier values, which the dialer may not hold.</source>
        <translation>
            <numerusform>%n field of this form was not confirmed by the read: it still holds the form&apos;s earlier value, which the dialer may not hold.</numerusform>
            <numerusform>%n fields of this form were not confirmed by the read: they still hold the form&apos;s earlier values, which the dialer may not hold.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n answer</numerusform>
            <numerusform>%n answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass %n answers of the dialer that named no field did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>After one unverified pass %n answer of the dialer that named no field did not come whole, so nothing was read.</numerusform>
            <numerusform>After one unverified pass %n answers of the dialer that named no field did not come whole, so nothing was read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes %n answers of the dialer that named no field still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>After %1 passes %n answer of the dialer that named no field still does not agree, so nothing was read.</numerusform>
            <numerusform>After %1 passes %n answers of the dialer that named no field still do not agree, so nothing was read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass the dialer&apos;s answers for %n fields did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>After one unverified pass the dialer&apos;s answers for %n field did not come whole, so nothing was read.</numerusform>
            <numerusform>After one unverified pass the dialer&apos;s answers for %n fields did not come whole, so nothing was read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>After %1 passes the dialer&apos;s answers for %n field still do not agree, so nothing was read.</numerusform>
            <numerusform>After %1 passes the dialer&apos;s answers for %n fields still do not agree, so nothing was read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After one unverified pass the dialer&apos;s answers for %n fields and %1 that named no field did not come whole, so nothing was read.</source>
        <translation>
            <numerusform>After one unverified pass the dialer&apos;s answers for %n field and %1 that named no field did not come whole, so nothing was read.</numerusform>
            <numerusform>After one unverified pass the dialer&apos;s answers for %n fields and %1 that named no field did not come whole, so nothing was read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields and %2 that named no field still do not agree, so nothing was read.</source>
        <translation>
            <numerusform>After %1 passes the dialer&apos;s answers for %n field and %2 that named no field still do not agree, so nothing was read.</numerusform>
            <numerusform>After %1 passes the dialer&apos;s answers for %n fields and %2 that named no field still do not agree, so nothing was read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields changed between passes, so nothing was read.</source>
        <translation>
            <numerusform>After %1 passes the dialer&apos;s answers for %n field changed between passes, so nothing was read.</numerusform>
            <numerusform>After %1 passes the dialer&apos;s answers for %n fields changed between passes, so nothing was read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 passes the dialer&apos;s answers for %n fields agree on values a read cannot take, so nothing was read.</source>
        <translation>
            <numerusform>After %1 passes the dialer&apos;s answers for %n field agree on a value a read cannot take, so nothing was read.</numerusform>
            <numerusform>After %1 passes the dialer&apos;s answers for %n fields agree on values a read cannot take, so nothing was read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters; the dialer takes %1</source>
        <translation>
            <numerusform>%n character; the dialer takes %1</numerusform>
            <numerusform>%n characters; the dialer takes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters; the dialer&apos;s records carry %1 and a read gives back %2</source>
        <translation>
            <numerusform>%n character; the dialer&apos;s records carry %1 and a read gives back %2</numerusform>
            <numerusform>%n characters; the dialer&apos;s records carry %1 and a read gives back %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters; a read gives back %1</source>
        <translation>
            <numerusform>%n character; a read gives back %1</numerusform>
            <numerusform>%n characters; a read gives back %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>(%n fields not confirmed)</source>
        <translation>
            <numerusform>(%n field not confirmed)</numerusform>
            <numerusform>(%n fields not confirmed)</numerusform>
        </translation>
    </message>
</context>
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
    <message numerus="yes">
        <source>Nothing was sent: the dialer could not give back these %n values as they stand.</source>
        <translation>
            <numerusform>Nothing was sent: the dialer could not give back this value as it stands.</numerusform>
            <numerusform>Nothing was sent: the dialer could not give back these %n values as they stand.</numerusform>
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
    <message numerus="yes">
        <source>%n fields of the form differ from %1.</source>
        <translation>
            <numerusform>%n field of the form differs from %1.</numerusform>
            <numerusform>%n fields of the form differ from %1.</numerusform>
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
    <name>tarvel::ui::MergeVersionsDialog</name>
    <message numerus="yes">
        <source>The two versions differ in %n field(s). Tick a row to take that version&apos;s value; the others keep this version&apos;s. Merge saves the site and puts the other version into deleted/.</source>
        <translation>
            <numerusform>The two versions differ in %n field. Tick a row to take that version&apos;s value; the others keep this version&apos;s. Merge saves the site and puts the other version into deleted/.</numerusform>
            <numerusform>The two versions differ in %n fields. Tick a row to take that version&apos;s value; the others keep this version&apos;s. Merge saves the site and puts the other version into deleted/.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvel::ui::SitesWindow</name>
    <message numerus="yes">
        <source>%1 (%n version(s))</source>
        <translation>
            <numerusform>%1 (%n version)</numerusform>
            <numerusform>%1 (%n versions)</numerusform>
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
