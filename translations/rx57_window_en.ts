<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>BatchStore</name>
    <message>
        <source>Soubor %1 nelze přečíst. Dávka krystalů začíná prázdná a do souboru se nic neuloží, dokud jej nebude možné přečíst.</source>
        <translation>The file %1 cannot be read. The batch of crystals starts empty, and nothing is saved to the file until it can be read.</translation>
    </message>
    <message>
        <source>Dávku krystalů ze souboru %1 nelze načíst. %2 Soubor zůstává beze změny a do něj se nic neuloží.</source>
        <translation>The batch of crystals cannot be loaded from the file %1. %2 The file stays unchanged and nothing is saved to it.</translation>
    </message>
    <message>
        <source>Dávku krystalů ze souboru %1 nelze načíst. %2 Soubor byl odložen jako %3; dávka začíná prázdná.</source>
        <translation>The batch of crystals cannot be loaded from the file %1. %2 The file was set aside as %3; the batch starts empty.</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>1 - Serie ( min kHz )</source>
        <translation>1 - Series ( min kHz )</translation>
    </message>
    <message>
        <source>2 - 20p ( max kHz) )</source>
        <translation>2 - 20p ( max kHz )</translation>
    </message>
    <message>
        <source>3 - 30p</source>
        <translation>3 - 30p</translation>
    </message>
</context>
<context>
    <name>Designs</name>
    <message>
        <source>2 krystaly</source>
        <translation>2 crystals</translation>
    </message>
    <message>
        <source>3 krystaly</source>
        <translation>3 crystals</translation>
    </message>
    <message>
        <source>4 krystaly</source>
        <translation>4 crystals</translation>
    </message>
    <message>
        <source>5 krystalů</source>
        <translation>5 crystals</translation>
    </message>
    <message>
        <source>6 krystalů</source>
        <translation>6 crystals</translation>
    </message>
    <message>
        <source>7 krystalů</source>
        <translation>7 crystals</translation>
    </message>
    <message>
        <source>8 krystalů</source>
        <translation>8 crystals</translation>
    </message>
    <message>
        <source>10 krystalů</source>
        <translation>10 crystals</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>ΔC je 0</source>
        <translation>ΔC is 0</translation>
    </message>
    <message>
        <source>dvě čtení jsou stejná (fs, f20 a f30 se musí lišit)</source>
        <translation>two readings are equal (fs, f20 and f30 must differ)</translation>
    </message>
    <message>
        <source>šířka pásma B je 0</source>
        <translation>the bandwidth B is 0</translation>
    </message>
    <message>
        <source>sériová rezonance fs je 0</source>
        <translation>the series resonance fs is 0</translation>
    </message>
    <message>
        <source>Pravděpodobná příčina: %1.</source>
        <translation>Likely cause: %1.</translation>
    </message>
    <message>
        <source>Pravděpodobné příčiny: %1.</source>
        <translation>Likely causes: %1.</translation>
    </message>
    <message>
        <source> a </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Kondenzátor %1 vychází záporný.</source>
        <translation>Capacitor %1 comes out negative.</translation>
    </message>
    <message>
        <source>Kondenzátory %1 vycházejí záporné.</source>
        <translation>Capacitors %1 come out negative.</translation>
    </message>
    <message>
        <source>Kondenzátor %1 vychází po zaokrouhlení 0 pF.</source>
        <translation>Capacitor %1 comes out as 0 pF when rounded.</translation>
    </message>
    <message>
        <source>Kondenzátory %1 vycházejí po zaokrouhlení 0 pF.</source>
        <translation>Capacitors %1 come out as 0 pF when rounded.</translation>
    </message>
    <message>
        <source>Impedance %1 vychází záporná.</source>
        <translation>Impedance %1 comes out negative.</translation>
    </message>
    <message>
        <source>Impedance %1 vycházejí záporné.</source>
        <translation>Impedances %1 come out negative.</translation>
    </message>
    <message>
        <source>Impedance %1 vychází po zaokrouhlení 0 ohm.</source>
        <translation>Impedance %1 comes out as 0 ohm when rounded.</translation>
    </message>
    <message>
        <source>Impedance %1 vycházejí po zaokrouhlení 0 ohm.</source>
        <translation>Impedances %1 come out as 0 ohm when rounded.</translation>
    </message>
    <message>
        <source>Šířka pásma se zadává v kHz, ne v Hz (např. 2.4, ne 2400).</source>
        <translation>The bandwidth is entered in kHz, not in Hz (e.g. 2.4, not 2400).</translation>
    </message>
    <message>
        <source>Šířka pásma je záporná, nejspíš překlep ve znaménku.</source>
        <translation>The bandwidth is negative, most likely a mistyped sign.</translation>
    </message>
    <message>
        <source>Rozdíl kapacit je naměřený rozdíl 30p - 20p, tedy kladné číslo (např. 10).</source>
        <translation>The load difference is the measured difference 30p - 20p, a positive number (e.g. 10).</translation>
    </message>
    <message>
        <source>Frekvence nejsou v očekávaném pořadí (viz předchozí upozornění).</source>
        <translation>The frequencies are not in the expected order (see the previous warning).</translation>
    </message>
    <message>
        <source>Frekvence sériové rezonance není kladná, nejspíš překlep ve znaménku.</source>
        <translation>The series resonance frequency is not positive, most likely a mistyped sign.</translation>
    </message>
    <message>
        <source>Frekvence se zadávají v kHz, ne v Hz (např. 4432.19, ne 4432190).</source>
        <translation>The frequencies are entered in kHz, not in Hz (e.g. 4432.19, not 4432190).</translation>
    </message>
    <message>
        <source>Nejsou vyplněny všechny vstupní hodnoty!</source>
        <translation>Not all input values are filled in!</translation>
    </message>
    <message>
        <source>Chyba v zadání vstupních hodnot!</source>
        <translation>Error in the input values!</translation>
    </message>
    <message>
        <source>Upozornění!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Vstupní hodnoty frekvencí pravděpodobně nejsou zadány správně!</source>
        <translation>The input frequencies are probably not entered correctly!</translation>
    </message>
    <message>
        <source>Očekávané hodnoty:</source>
        <translation>Expected values:</translation>
    </message>
    <message>
        <source>1. Hodnota &quot;%1&quot; má být nejnižší.</source>
        <translation>1. The value &quot;%1&quot; should be the lowest.</translation>
    </message>
    <message>
        <source>2. Hodnota &quot;%1&quot; má být nejvyšší.</source>
        <translation>2. The value &quot;%1&quot; should be the highest.</translation>
    </message>
    <message>
        <source>3. Hodnota &quot;%1&quot; má být střední.</source>
        <translation>3. The value &quot;%1&quot; should be the middle one.</translation>
    </message>
    <message>
        <source>Vypočtený filtr pravděpodobně nemá smysl!</source>
        <translation>The calculated filter probably makes no sense!</translation>
    </message>
    <message>
        <source>Šířka pásma B není kladná.</source>
        <translation>The bandwidth B is not positive.</translation>
    </message>
    <message>
        <source>Rozdíl kapacit měření (30p - 20p) není kladný.</source>
        <translation>The measured load difference (30p - 20p) is not positive.</translation>
    </message>
    <message>
        <source>Zkontrolujte vstupní hodnoty a jejich jednotky (kHz, pF).</source>
        <translation>Check the input values and their units (kHz, pF).</translation>
    </message>
    <message>
        <source>Pravděpodobná příčina:</source>
        <translation>Likely cause:</translation>
    </message>
    <message>
        <source>Pravděpodobné příčiny:</source>
        <translation>Likely causes:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Příčkový krystalový filtr – 2 krystaly, zvlnění 1 dB</source>
        <translation>Crystal ladder filter – 2 crystals, ripple 1 dB</translation>
    </message>
    <message>
        <source>a) se sériovými C_S</source>
        <translation>a) with series C_S</translation>
    </message>
    <message>
        <source>b) s C_G na zem místo C_S</source>
        <translation>b) with C_G to ground instead of C_S</translation>
    </message>
    <message>
        <source>Obr.: Příčkový filtr s %1 krystaly</source>
        <translation>Fig.: Ladder filter with %1 crystals</translation>
    </message>
    <message>
        <source>pro %1</source>
        <translation>for %1</translation>
    </message>
    <message>
        <source>,</source>
        <comment>the decimal separator</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>pro %1 (na zem místo %2)</source>
        <translation>for %1 (to ground instead of %2)</translation>
    </message>
    <message>
        <source>R = 4,84 × B × L × %1</source>
        <translation>R = 4.84 × B × L × %1</translation>
    </message>
    <message>
        <source>f_s – sériový rezonanční kmitočet krystalu, B – šířka pásma, L – dynamická indukčnost krystalu</source>
        <translation>f_s – series resonant frequency of the crystal, B – bandwidth, L – motional inductance of the crystal</translation>
    </message>
    <message>
        <source>čítač</source>
        <translation>counter</translation>
    </message>
    <message>
        <source>1 série</source>
        <translation>1 series</translation>
    </message>
    <message>
        <source>Obr.: Oscilátor pro měření krystalů. S1: 1 – sériová rezonance, 2 – zátěž 20 pF, 3 – zátěž 30 pF.</source>
        <translation>Fig.: Oscillator for measuring crystals. S1: 1 – series resonance, 2 – load 20 pF, 3 – load 30 pF.</translation>
    </message>
    <message>
        <source>Výstup na čítač přes C7; LED D2 svítí, když oscilátor kmitá.</source>
        <translation>Output to the counter through C7; LED D2 is lit while the oscillator runs.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source> C  = </source>
        <translation> C  = </translation>
    </message>
    <message>
        <source> CG na zem, nahrazuje C = </source>
        <translation> CG to ground, replaces C = </translation>
    </message>
    <message>
        <source> Impedance R = </source>
        <translation> Impedance R = </translation>
    </message>
    <message>
        <source> Impedance RG při použití CG = </source>
        <translation> Impedance RG when using CG = </translation>
    </message>
    <message>
        <source> C1 na zem = </source>
        <translation> C1 to ground = </translation>
    </message>
    <message>
        <source> CS seriový = </source>
        <translation> CS series = </translation>
    </message>
    <message>
        <source> CG na zem, nahrazuje CS = </source>
        <translation> CG to ground, replaces CS = </translation>
    </message>
    <message>
        <source> Impedance R  = </source>
        <translation> Impedance R  = </translation>
    </message>
    <message>
        <source> C2 na zem = </source>
        <translation> C2 to ground = </translation>
    </message>
    <message>
        <source> CS sériový = </source>
        <translation> CS series = </translation>
    </message>
    <message>
        <source> CS2 sériový = </source>
        <translation> CS2 series = </translation>
    </message>
    <message>
        <source> CS3 sériový = </source>
        <translation> CS3 series = </translation>
    </message>
    <message>
        <source> CG na zem, nahrazuje CS2 = </source>
        <translation> CG to ground, replaces CS2 = </translation>
    </message>
    <message>
        <source> C3 na zem = </source>
        <translation> C3 to ground = </translation>
    </message>
    <message>
        <source> CS3 sériový </source>
        <translation> CS3 series </translation>
    </message>
    <message>
        <source> CS4 sériový </source>
        <translation> CS4 series </translation>
    </message>
    <message>
        <source>C1 na zem = </source>
        <translation>C1 to ground = </translation>
    </message>
    <message>
        <source>C2 na zem = </source>
        <translation>C2 to ground = </translation>
    </message>
    <message>
        <source>C3 na zem = </source>
        <translation>C3 to ground = </translation>
    </message>
    <message>
        <source>C4 na zem = </source>
        <translation>C4 to ground = </translation>
    </message>
    <message>
        <source>CS2 sériový = </source>
        <translation>CS2 series = </translation>
    </message>
    <message>
        <source>CS3 sériový </source>
        <translation>CS3 series </translation>
    </message>
    <message>
        <source>CS4 sériový </source>
        <translation>CS4 series </translation>
    </message>
    <message>
        <source>CG na zem, nahrazuje CS2 = </source>
        <translation>CG to ground, replaces CS2 = </translation>
    </message>
    <message>
        <source>C5 na zem = </source>
        <translation>C5 to ground = </translation>
    </message>
    <message>
        <source>CS5 sériový </source>
        <translation>CS5 series </translation>
    </message>
    <message>
        <source>R  = </source>
        <translation>R  = </translation>
    </message>
    <message>
        <source>RG při použití CG = </source>
        <translation>RG when using CG = </translation>
    </message>
    <message>
        <source> Filtr 2 krystaly </source>
        <translation> Filter 2 crystals </translation>
    </message>
    <message>
        <source> Filtr 3 krystaly </source>
        <translation> Filter 3 crystals </translation>
    </message>
    <message>
        <source> Filtr 4 krystaly </source>
        <translation> Filter 4 crystals </translation>
    </message>
    <message>
        <source> Filtr 5 krystalů </source>
        <translation> Filter 5 crystals </translation>
    </message>
    <message>
        <source> Filtr 6 krystalů </source>
        <translation> Filter 6 crystals </translation>
    </message>
    <message>
        <source> Filtr 7 krystalů </source>
        <translation> Filter 7 crystals </translation>
    </message>
    <message>
        <source> Filtr 8 krystalů </source>
        <translation> Filter 8 crystals </translation>
    </message>
    <message>
        <source> Filtr 10 krystalů </source>
        <translation> Filter 10 crystals </translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>Uložit zprávu</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Textové soubory (*.txt);;Všechny soubory (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <source>Zprávu nelze vytisknout, chybí modul tisku rx57-print.so</source>
        <translation>The report cannot be printed, the printing module rx57-print.so is missing</translation>
    </message>
    <message>
        <source>Tisk zprávy</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Zprávu se nepodařilo vytisknout.</source>
        <translation>The report could not be printed.</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>rx57: výstup nelze zapsat
</source>
        <translation>rx57: cannot write the output
</translation>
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
        <translation>Usage: rx57 [--lang cs|en] [--help | --version]

Filter calculator: a ladder filter of 2 to 10 identical crystals from three
readings of one crystal in an oscillator. Without options it opens the window.

  --lang cs|en  the program&apos;s language: Czech or English (otherwise as chosen
                in the filter response window, then the desktop&apos;s language)
  --help        prints this help and exits
  --version     prints the program&apos;s version and exits

Also takes Qt&apos;s general options, e.g. -platform or -style.

In the window F9 or Ctrl+Enter calculates the filter, Ctrl+P shows its
response. The inputs are kept in the file rx57/RX57.INI in the folder
$XDG_CONFIG_HOME, or in ~/.config where that is not set.
rx57-report prints the report on the command line (see rx57-report --help).
</translation>
    </message>
    <message>
        <source>rx57: neznámý parametr &quot;%1&quot;
Nápovědu vypíše rx57 --help.
</source>
        <translation>rx57: unknown option &quot;%1&quot;
rx57 --help prints the help.
</translation>
    </message>
    <message>
        <source>rx57: neznámý jazyk &quot;%1&quot;, známé jsou cs a en
Nápovědu vypíše rx57 --help.
</source>
        <translation>rx57: unknown language &quot;%1&quot;, known are cs and en
rx57 --help prints the help.
</translation>
    </message>
</context>
<context>
    <name>TfrmFiltr</name>
    <message>
        <source>Filtr kalkulátor ( verze 1.1 - 7.11.2018 )</source>
        <translation>Filter calculator ( version 1.1 - 7.11.2018 )</translation>
    </message>
    <message>
        <source>Výpočet filtru</source>
        <translation>Calculate filter</translation>
    </message>
    <message>
        <source>Vypočítat filtr (F9, Ctrl+Enter)</source>
        <translation>Calculate the filter (F9, Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Průběh filtru</source>
        <translation>Filter response</translation>
    </message>
    <message>
        <source>Zobrazit průběh filtru (Ctrl+P)</source>
        <translation>Show the filter&apos;s response (Ctrl+P)</translation>
    </message>
    <message>
        <source>Schéma měření</source>
        <translation>Test oscillator</translation>
    </message>
    <message>
        <source>Schéma filtru</source>
        <translation>Filter circuit</translation>
    </message>
    <message>
        <source>Výběr filtru </source>
        <translation>Filter choice </translation>
    </message>
    <message>
        <source>2 krystaly</source>
        <translation>2 crystals</translation>
    </message>
    <message>
        <source>3 krystaly</source>
        <translation>3 crystals</translation>
    </message>
    <message>
        <source>4 krystaly</source>
        <translation>4 crystals</translation>
    </message>
    <message>
        <source>5 krystalů</source>
        <translation>5 crystals</translation>
    </message>
    <message>
        <source>6 krystalů</source>
        <translation>6 crystals</translation>
    </message>
    <message>
        <source>7 krystalů</source>
        <translation>7 crystals</translation>
    </message>
    <message>
        <source>8 krystalů</source>
        <translation>8 crystals</translation>
    </message>
    <message>
        <source>10 krystalů</source>
        <translation>10 crystals</translation>
    </message>
    <message>
        <source>Hodnoty krystalu ( desetinný oddělovač číslic je tečka )</source>
        <translation>Crystal readings ( the decimal separator is a point )</translation>
    </message>
    <message>
        <source>Šířka pásma B -6 dB</source>
        <translation>Bandwidth B -6 dB</translation>
    </message>
    <message>
        <source>Rozdíl kap. měření ( 30p -  20p ) viz. schéma)</source>
        <translation>Load difference ( 30p - 20p ) see circuit</translation>
    </message>
    <message>
        <source>Sériová rezonance krystalu (přepínač oscilátoru v poloze 1), nejnižší ze tří frekvencí, v kHz, např. 4432.19</source>
        <translation>Series resonance of the crystal (oscillator switch in position 1), the lowest of the three frequencies, in kHz, e.g. 4432.19</translation>
    </message>
    <message>
        <source>Frekvence krystalu se zátěží 20 pF (poloha 2), nejvyšší ze tří frekvencí, v kHz, např. 4433.33</source>
        <translation>Frequency of the crystal with a 20 pF load (position 2), the highest of the three frequencies, in kHz, e.g. 4433.33</translation>
    </message>
    <message>
        <source>Frekvence krystalu se zátěží 30 pF (poloha 3), mezi prvními dvěma, v kHz, např. 4433.00</source>
        <translation>Frequency of the crystal with a 30 pF load (position 3), between the first two, in kHz, e.g. 4433.00</translation>
    </message>
    <message>
        <source>Požadovaná šířka pásma filtru při poklesu o 6 dB, v kHz (ne v Hz), např. 2.4</source>
        <translation>The filter&apos;s wanted bandwidth at 6 dB down, in kHz (not in Hz), e.g. 2.4</translation>
    </message>
    <message>
        <source>Naměřený rozdíl obou zatěžovacích kondenzátorů (30p - 20p), kladné číslo v pF, např. 10</source>
        <translation>The measured difference of the two load capacitors (30p - 20p), a positive number in pF, e.g. 10</translation>
    </message>
    <message>
        <source>Okno průběhu filtru není k dispozici</source>
        <translation>The filter response window is not available</translation>
    </message>
    <message>
        <source>Uložit zprávu…</source>
        <translation>Save report…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Zprávu nelze uložit do souboru &quot;%1&quot;: %2</source>
        <translation>The report cannot be saved to the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Okno průběhu filtru nelze otevřít, chybí jeho modul rx57-workbench.so</source>
        <translation>The filter response window cannot be opened, its module rx57-workbench.so is missing</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>stávající soubor nelze přečíst, a proto ani bezpečně přepsat</source>
        <translation>the existing file cannot be read, and so cannot be safely replaced</translation>
    </message>
    <message>
        <source>složka %1 neexistuje</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>do složky %1 nelze zapisovat (přístup odepřen)</source>
        <translation>the folder %1 cannot be written to (permission denied)</translation>
    </message>
    <message>
        <source>soubor je jen pro čtení</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>disk je připojen jen pro čtení</source>
        <translation>the disk is mounted read-only</translation>
    </message>
    <message>
        <source>disk je plný</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>zápis se nezdařil (chyba zařízení)</source>
        <translation>the write failed (device error)</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit: %2.</source>
        <translation>The file %1 cannot be saved: %2.</translation>
    </message>
</context>
</TS>
