<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Quorvane</name>
    <message numerus="yes">
        <source>%n targets: %1</source>
        <translation>
            <numerusform>%n target: %1</numerusform>
            <numerusform>%n targets: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
