<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zindara Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No help file was named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 has no start page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <source>About this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonrise over the meadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zindara the butterfly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even the Pope loves this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 the Zindara developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click me for disclaimer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;More..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
