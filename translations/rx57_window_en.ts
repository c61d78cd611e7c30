<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Start</name>
    <message>
        <source>rx57: výstup nelze zapsat
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Použití: rx57 [--lang cs|en] [--help | --version]

Filtr kalkulátor: příčkový filtr ze 2 až 10 stejných krystalů podle tří
měření jednoho krystalu v oscilátoru. Bez parametrů otevře okno programu.

  --lang cs|en  jazyk programu: čeština nebo angličtina (jinak podle volby
                v okně průběhu filtru, pak podle jazyka pracovní plochy)
  --help        vypíše tuto nápovědu a skončí
  --version     vypíše verzi programu a skončí

Přijímá i obecné volby Qt, např. -platform nebo -style.

V okně spustí výpočet filtru F9 nebo Ctrl+Enter, průběh filtru otevře
Ctrl+P. Vstupní hodnoty se ukládají do souboru rx57/RX57.INI ve složce
$XDG_CONFIG_HOME, není-li nastavena, ve složce ~/.config.
Zprávu na příkazové řádce vypíše rx57-report (viz rx57-report --help).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rx57: neznámý parametr &quot;%1&quot;
Nápovědu vypíše rx57 --help.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rx57: neznámý jazyk &quot;%1&quot;, známé jsou cs a en
Nápovědu vypíše rx57 --help.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
