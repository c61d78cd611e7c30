<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Comparison</name>
    <message>
        <source>Měření nemá propustné pásmo: přenos nikde neklesá o 6 dB na obě strany od svého vrcholu.</source>
        <translation>The measurement has no passband: nowhere does the transmission fall by 6 dB on both sides of its peak.</translation>
    </message>
    <message>
        <source>Rozmítání nezachytí propustné pásmo návrhu: měření musí sahat za jeho okraje -6 dB.</source>
        <translation>The sweep does not cover the design&apos;s passband: the measurement must reach beyond its -6 dB edges.</translation>
    </message>
    <message>
        <source>Propustné pásmo měření neleží na propustném pásmu návrhu: měření nepatří k tomuto návrhu.</source>
        <translation>The measured passband does not lie on the design&apos;s passband: the measurement is not of this design.</translation>
    </message>
    <message>
        <source>Nejhorší útlum odrazu v propustném pásmu návrhu</source>
        <translation>Worst return loss in the design&apos;s passband</translation>
    </message>
    <message>
        <source>Nejhorší útlum odrazu (kde S21 návrhu je nejvýše %1 pod vrcholem)</source>
        <translation>Worst return loss (where the design&apos;s S21 is at most %1 below its peak)</translation>
    </message>
</context>
<context>
    <name>CrystalFit</name>
    <message>
        <source>%1 bod</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 body</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 bodů</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Odpor přípravku musí být kladné číslo (obvykle 50 Ω, s útlumovým článkem nebo transformátorem 12,5 Ω).</source>
        <translation>The fixture&apos;s resistance must be a positive number (usually 50 Ω, or 12.5 Ω with an attenuator pad or a transformer).</translation>
    </message>
    <message>
        <source>Měření má jen %1; k proložení náhradního obvodu krystalu je potřeba alespoň 10 bodů.</source>
        <translation>The measurement has only %1; fitting the crystal&apos;s equivalent circuit needs at least 10 points.</translation>
    </message>
    <message>
        <source>Měření neobsahuje přenos S21 (jen odraz S11). Krystal se měří v sériovém přípravku mezi branou 1 a 2.</source>
        <translation>The measurement holds no transmission S21 (only the reflection S11). A crystal is measured in a series fixture between ports 1 and 2.</translation>
    </message>
    <message>
        <source>Bod %1 měření má neplatný kmitočet nebo S21: kmitočty musí být kladné a od bodu k bodu stoupat.</source>
        <translation>Point %1 of the measurement has an invalid frequency or S21: frequencies must be positive and rise from point to point.</translation>
    </message>
    <message>
        <source>V měření není vidět sériová rezonance krystalu: S21 nemá vrchol silnější než -40 dB, od kterého by křivka aspoň na jedné straně klesla o 3 dB. Zkontrolujte střed a šířku rozmítání.</source>
        <translation>The measurement shows no series resonance of the crystal: S21 has no peak stronger than -40 dB from which the curve falls by 3 dB on at least one side. Check the sweep&apos;s centre and span.</translation>
    </message>
    <message>
        <source>Náhradní obvod krystalu se nepodařilo proložit: výpočet nedal konečná čísla.</source>
        <translation>The crystal&apos;s equivalent circuit could not be fitted: the calculation gave no finite numbers.</translation>
    </message>
    <message>
        <source>Krok kmitočtu je hrubý: přesahuje dvacetinu šířky rezonance v přípravku. Zužte rozmítání nebo zvyšte počet bodů.</source>
        <translation>The frequency step is coarse: it exceeds a twentieth of the resonance&apos;s width in the fixture. Narrow the sweep or raise the number of points.</translation>
    </message>
    <message>
        <source>Rezonance leží na okraji rozmítání nebo příliš blízko něj. Posuňte střed rozmítání na rezonanci.</source>
        <translation>The resonance lies at the edge of the sweep or too close to it. Move the sweep&apos;s centre onto the resonance.</translation>
    </message>
    <message>
        <source>Proložená křivka se od změřené liší o více než 0,5 dB (efektivní hodnota): měření nejspíš neodpovídá krystalu v sériovém přípravku se zadaným odporem.</source>
        <translation>The fitted curve differs from the measured one by more than 0.5 dB (RMS): the measurement is most likely not of a crystal in a series fixture of the resistance given.</translation>
    </message>
    <message>
        <source>Paralelní kapacitu C0 nelze z tohoto měření určit s chybou pod 10 %; rozmítání nesahá k paralelní rezonanci fp. Pro C0 rozšiřte rozmítání za fp.</source>
        <translation>The shunt capacitance C0 cannot be determined from this measurement to better than 10 %; the sweep does not reach the parallel resonance fp. For C0, widen the sweep beyond fp.</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>Návrh nezačíná a nekončí zakončovacím odporem; s měřením jej nelze porovnat.</source>
        <translation>The design does not begin and end with a termination; it cannot be compared with the measurement.</translation>
    </message>
    <message>
        <source>Návrh neobsahuje žádný krystal.</source>
        <translation>The design holds no crystal.</translation>
    </message>
    <message>
        <source>Měření má méně než %1 bodů; to na rozbor filtru nestačí.</source>
        <translation>The measurement has fewer than %1 points; that is not enough to analyse the filter.</translation>
    </message>
    <message>
        <source>Měření neobsahuje přenos S21 ani odraz S11.</source>
        <translation>The measurement holds neither the transmission S21 nor the reflection S11.</translation>
    </message>
    <message>
        <source>Proložení návrhu měřením skončilo neplatnými čísly; měření asi nepatří k tomuto filtru.</source>
        <translation>Fitting the design to the measurement ended in invalid numbers; the measurement is probably not of this filter.</translation>
    </message>
    <message>
        <source>%1 + %2 paralelně (přesně %3 pF)</source>
        <translation>%1 + %2 in parallel (exactly %3 pF)</translation>
    </message>
    <message>
        <source>%1 (přesně %2 pF)</source>
        <translation>%1 (exactly %2 pF)</translation>
    </message>
    <message>
        <source>%1: v zapojení %2 pF místo %3 pF (%4)</source>
        <translation>%1: %2 pF in the circuit instead of %3 pF (%4)</translation>
    </message>
    <message>
        <source>%1: rezonance o %2 Hz níže, než má být</source>
        <translation>%1: resonance %2 Hz lower than it should be</translation>
    </message>
    <message>
        <source>%1: rezonance o %2 Hz výše, než má být</source>
        <translation>%1: resonance %2 Hz higher than it should be</translation>
    </message>
    <message>
        <source>Q krystalů: %1 místo %2 (%3)</source>
        <translation>Q of the crystals: %1 instead of %2 (%3)</translation>
    </message>
    <message>
        <source>%1; v mezích přesnosti měření.</source>
        <translation>%1; within the accuracy of the measurement.</translation>
    </message>
    <message>
        <source>%1. Ztráty krystalů se přepojením nenapraví.</source>
        <translation>%1. No rewiring mends the crystals&apos; losses.</translation>
    </message>
    <message>
        <source>%1. Vyměňte za %2.</source>
        <translation>%1. Replace it with %2.</translation>
    </message>
    <message>
        <source>%1. Do série s krystalem zapojte %2.</source>
        <translation>%1. Wire %2 in series with the crystal.</translation>
    </message>
    <message>
        <source>%1. Sériový kondenzátor krystalu zvětšete na %2.</source>
        <translation>%1. Enlarge the crystal&apos;s series capacitor to %2.</translation>
    </message>
    <message>
        <source>%1. Kondenzátorem v sérii ji snížit nelze: vyměňte krystal za jiný s nižším kmitočtem.</source>
        <translation>%1. A series capacitor cannot lower it: replace the crystal with one of a lower frequency.</translation>
    </message>
    <message>
        <source>Odraz vztažený k %1 byl přepočten na zakončovací odpor vstupu návrhu (%2).</source>
        <translation>The reflection referred to %1 was converted to the termination of the design&apos;s input (%2).</translation>
    </message>
    <message>
        <source>Měření vztažené k %1 bylo přepočteno na zakončovací odpory návrhu (%2).</source>
        <translation>The measurement referred to %1 was converted to the design&apos;s terminations (%2).</translation>
    </message>
    <message>
        <source>Referenční odpor souboru (%1) se liší od zakončovacích odporů návrhu (%2) a soubor neobsahuje S12 a S22, takže měření na ně nelze přepočítat. Křivky a údaje měření proto nejsou s návrhem srovnatelné: měřte přes přizpůsobení k zakončovacím odporům, nebo uložte všechny čtyři S-parametry.</source>
        <translation>The file&apos;s reference resistance (%1) differs from the design&apos;s terminations (%2) and the file holds no S12 and S22, so the measurement cannot be converted to them. The measured curves and figures are therefore not comparable with the design: measure through a matching to the terminations, or save all four S-parameters.</translation>
    </message>
    <message>
        <source>Měření nemá odraz S11: z přenosu S21 samotného nelze součástky spolehlivě rozlišit (souměrný filtr vypadá stejně jako jeho zrcadlový obraz). Změřte i S11.</source>
        <translation>The measurement has no reflection S11: the transmission S21 alone cannot reliably tell the parts apart (a symmetric filter looks the same as its mirror image). Measure S11 too.</translation>
    </message>
</context>
<context>
    <name>LadderCsvError</name>
    <message>
        <source>Řádek %1, sloupec %2 (%3): </source>
        <translation>Line %1, column %2 (%3): </translation>
    </message>
    <message>
        <source>Řádek %1: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>Soubor je prázdný: chybí záhlaví příčkového filtru.</source>
        <translation>The file is empty: the ladder filter&apos;s header is missing.</translation>
    </message>
    <message>
        <source>%1záhlaví „%2“ není záhlaví příčkového filtru (%3,name,c_pf,…).</source>
        <translation>%1the header “%2” is not a ladder filter&apos;s header (%3,name,c_pf,…).</translation>
    </message>
    <message>
        <source>%1neznámý prvek „%2“. Prvky mohou být termination, series_c, shunt_c, crystal, series_l, shunt_l.</source>
        <translation>%1unknown element “%2”. Elements may be termination, series_c, shunt_c, crystal, series_l, shunt_l.</translation>
    </message>
    <message>
        <source>%1%2 hodnot místo %3.</source>
        <translation>%1%2 values instead of %3.</translation>
    </message>
    <message>
        <source>%1více hodnot (%2) než má záhlaví (%3).</source>
        <translation>%1more values (%2) than the header has (%3).</translation>
    </message>
    <message>
        <source>%1chybné nebo neuzavřené uvozovky.</source>
        <translation>%1wrong or unclosed quotes.</translation>
    </message>
    <message>
        <source>%1chybí hodnota, kterou tento prvek potřebuje.</source>
        <translation>%1a value this element needs is missing.</translation>
    </message>
    <message>
        <source>%1hodnota „%2“ k tomuto prvku nepatří; buňka má být prázdná.</source>
        <translation>%1the value “%2” does not belong to this element; the cell must be empty.</translation>
    </message>
    <message>
        <source>%1„%2“ není číslo.</source>
        <translation>%1“%2” is not a number.</translation>
    </message>
    <message>
        <source>%1hodnota „%2“ je mimo rozsah čísel, se kterými program počítá.</source>
        <translation>%1the value “%2” is outside the range of numbers the program calculates with.</translation>
    </message>
    <message>
        <source>%1hodnota „%2“ musí být větší než nula.</source>
        <translation>%1the value “%2” must be greater than zero.</translation>
    </message>
    <message>
        <source>%1hodnota „%2“ nesmí být záporná.</source>
        <translation>%1the value “%2” must not be negative.</translation>
    </message>
    <message>
        <source>%1filtr musí začínat i končit zakončovacím odporem (termination).</source>
        <translation>%1the filter must begin and end with a terminating resistor (termination).</translation>
    </message>
</context>
<context>
    <name>MeasuredCurves</name>
    <message>
        <source>návrh</source>
        <translation>design</translation>
    </message>
    <message>
        <source>měření</source>
        <translation>measurement</translation>
    </message>
</context>
<context>
    <name>MeasuredPlot</name>
    <message>
        <source>Přenos S21: měření a návrh</source>
        <translation>Transmission S21: measurement and design</translation>
    </message>
    <message>
        <source>po úpravě</source>
        <translation>after the fix</translation>
    </message>
    <message>
        <source>Od středu návrhu [kHz]</source>
        <translation>From the design&apos;s centre [kHz]</translation>
    </message>
</context>
<context>
    <name>MeasuredTab</name>
    <message>
        <source>Útlum odrazu na vstupu</source>
        <translation>Return loss at the input</translation>
    </message>
    <message>
        <source>Odraz [dB]</source>
        <translation>Reflection [dB]</translation>
    </message>
    <message>
        <source>Skupinové zpoždění</source>
        <translation>Group delay</translation>
    </message>
    <message>
        <source>Rozdíl přenosu: měření − návrh</source>
        <translation>Transmission difference: measurement − design</translation>
    </message>
    <message>
        <source>Rozdíl [dB]</source>
        <translation>Difference [dB]</translation>
    </message>
    <message>
        <source>měření − návrh</source>
        <translation>measurement − design</translation>
    </message>
    <message>
        <source>Otevřít měření…</source>
        <translation>Open measurement…</translation>
    </message>
    <message>
        <source>Otevřít měření</source>
        <translation>Open measurement</translation>
    </message>
    <message>
        <source>Touchstone (*.s2p *.S2P);;Všechny soubory (*)</source>
        <translation>Touchstone (*.s2p *.S2P);;All files (*)</translation>
    </message>
    <message>
        <source>Otevřít návrh…</source>
        <translation>Open design…</translation>
    </message>
    <message>
        <source>Otevřít návrh</source>
        <translation>Open design</translation>
    </message>
    <message>
        <source>Zapojení CSV (*.csv);;Všechny soubory (*)</source>
        <translation>Circuit CSV (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Diagnostikovat</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Graf: přenos S21</source>
        <translation>Plot: transmission S21</translation>
    </message>
    <message>
        <source>Graf: útlum odrazu</source>
        <translation>Plot: return loss</translation>
    </message>
    <message>
        <source>Graf: skupinové zpoždění</source>
        <translation>Plot: group delay</translation>
    </message>
    <message>
        <source>Graf: rozdíl S21</source>
        <translation>Plot: S21 difference</translation>
    </message>
    <message>
        <source>Náhrady z řady E24</source>
        <translation>Fixes from the E24 series</translation>
    </message>
    <message>
        <source>Náhrady z řady E12</source>
        <translation>Fixes from the E12 series</translation>
    </message>
    <message>
        <source>Náhrady: dvojice E12 paralelně</source>
        <translation>Fixes: a pair of E12 in parallel</translation>
    </message>
    <message>
        <source>Uložit obrázek…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>mereni.png</source>
        <translation>measurement.png</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png);;Obrázek SVG (*.svg)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Měření: žádné</source>
        <translation>Measurement: none</translation>
    </message>
    <message>
        <source>Soubor %1 nelze otevřít: %2</source>
        <translation>The file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Soubor %1 nelze přečíst: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Měření ze souboru %1 nelze načíst, nic nebylo změněno. %2</source>
        <translation>The measurement from the file %1 cannot be loaded, nothing was changed. %2</translation>
    </message>
    <message>
        <source>Měření: %1</source>
        <translation>Measurement: %1</translation>
    </message>
    <message>
        <source>Návrh ze souboru %1 nelze načíst, nic nebylo změněno. %2</source>
        <translation>The design from the file %1 cannot be loaded, nothing was changed. %2</translation>
    </message>
    <message>
        <source>Návrh: %1</source>
        <translation>Design: %1</translation>
    </message>
    <message>
        <source>Návrh: z karty „Návrh“</source>
        <translation>Design: from the “Design” tab</translation>
    </message>
    <message>
        <source>Návrh: žádný, otevřete soubor zapojení</source>
        <translation>Design: none, open a circuit file</translation>
    </message>
    <message>
        <source>Diagnostika běží…</source>
        <translation>Diagnosing…</translation>
    </message>
    <message>
        <source>RX57 – měření filtru</source>
        <translation>RX57 – filter measurement</translation>
    </message>
</context>
<context>
    <name>MeasuredTables</name>
    <message>
        <source>návrh</source>
        <translation>design</translation>
    </message>
    <message>
        <source>měření</source>
        <translation>measured</translation>
    </message>
    <message>
        <source>část</source>
        <translation>part</translation>
    </message>
    <message>
        <source>veličina</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>odhad</source>
        <translation>estimate</translation>
    </message>
    <message>
        <source>změna</source>
        <translation>change</translation>
    </message>
    <message>
        <source>významná</source>
        <translation>significant</translation>
    </message>
    <message>
        <source>co udělat</source>
        <translation>what to do</translation>
    </message>
    <message>
        <source>ano</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>MeasuredTexts</name>
    <message>
        <source>Střed</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Šířka -3 dB</source>
        <translation>-3 dB bandwidth</translation>
    </message>
    <message>
        <source>Šířka -6 dB</source>
        <translation>-6 dB bandwidth</translation>
    </message>
    <message>
        <source>Šířka -60 dB</source>
        <translation>-60 dB bandwidth</translation>
    </message>
    <message>
        <source>Zvlnění</source>
        <translation>Ripple</translation>
    </message>
    <message>
        <source>Vložný útlum</source>
        <translation>Insertion loss</translation>
    </message>
    <message>
        <source>Činitel tvaru</source>
        <translation>Shape factor</translation>
    </message>
    <message>
        <source>Nejhorší útlum odrazu</source>
        <translation>Worst return loss</translation>
    </message>
</context>
<context>
    <name>TouchstoneError</name>
    <message>
        <source>%1 bod</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 body</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 bodů</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Řádek %1: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>Soubor je prázdný.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>V souboru nejsou žádná data: chybí řádky s kmitočtem a S-parametry.</source>
        <translation>The file holds no data: the lines with a frequency and S-parameters are missing.</translation>
    </message>
    <message>
        <source>Soubor má jen %1; k proložení krystalu je potřeba aspoň %2.</source>
        <translation>The file has only %1; fitting a crystal needs at least %2.</translation>
    </message>
    <message>
        <source>Z přípony jména souboru nelze poznat, kolik bran měřený obvod má: soubor Touchstone verze 1 musí mít příponu .s1p nebo .s2p.</source>
        <translation>The file name&apos;s extension does not tell how many ports the measured circuit has: a Touchstone version 1 file must end in .s1p or .s2p.</translation>
    </message>
    <message>
        <source>Soubor má podle přípony jména více než dvě brány; program čte jen jednobrany a dvojbrany (.s1p, .s2p).</source>
        <translation>By its name&apos;s extension the file has more than two ports; the program reads only one-ports and two-ports (.s1p, .s2p).</translation>
    </message>
    <message>
        <source>%1soubor popisuje obvod s více než dvěma branami (%2); program čte jen jednobrany a dvojbrany.</source>
        <translation>%1the file describes a circuit with more than two ports (%2); the program reads only one-ports and two-ports.</translation>
    </message>
    <message>
        <source>%1neznámá položka „%2“ v řádku voleb. Ten má tvar # &lt;Hz|kHz|MHz|GHz&gt; &lt;S|Y|Z|G|H&gt; &lt;DB|MA|RI&gt; R &lt;odpor&gt;.</source>
        <translation>%1unknown item “%2” in the option line. It reads # &lt;Hz|kHz|MHz|GHz&gt; &lt;S|Y|Z|G|H&gt; &lt;DB|MA|RI&gt; R &lt;resistance&gt;.</translation>
    </message>
    <message>
        <source>%1položka „%2“ v řádku voleb opakuje údaj, který už řádek má (jednotku, druh parametrů, formát nebo odpor).</source>
        <translation>%1the item “%2” in the option line repeats what the line already has (the unit, the kind of parameters, the format or the resistance).</translation>
    </message>
    <message>
        <source>%1za R v řádku voleb chybí referenční odpor.</source>
        <translation>%1the reference resistance is missing after R in the option line.</translation>
    </message>
    <message>
        <source>%1referenční odpor „%2“ musí být kladné číslo.</source>
        <translation>%1the reference resistance “%2” must be a positive number.</translation>
    </message>
    <message>
        <source>%1soubor obsahuje parametry %2; program čte jen S-parametry.</source>
        <translation>%1the file holds %2-parameters; the program reads only S-parameters.</translation>
    </message>
    <message>
        <source>%1neznámé klíčové slovo „%2“.</source>
        <translation>%1unknown keyword “%2”.</translation>
    </message>
    <message>
        <source>%1verzi „%2“ souboru Touchstone program nečte; čte verze 1, 2.0 a 2.1.</source>
        <translation>%1the program does not read Touchstone version “%2”; it reads versions 1, 2.0 and 2.1.</translation>
    </message>
    <message>
        <source>%1neplatná hodnota v „%2“.</source>
        <translation>%1invalid value in “%2”.</translation>
    </message>
    <message>
        <source>%1před [Network Data] chybí klíčové slovo %2.</source>
        <translation>%1the keyword %2 is missing before [Network Data].</translation>
    </message>
    <message>
        <source>%1„%2“ nemůže stát na tomto místě souboru.</source>
        <translation>%1“%2” cannot stand at this place in the file.</translation>
    </message>
    <message>
        <source>%1soubor obsahuje smíšené (diferenciální a souhlasné) parametry; program čte jen obyčejné S-parametry.</source>
        <translation>%1the file holds mixed-mode (differential and common-mode) parameters; the program reads only plain S-parameters.</translation>
    </message>
    <message>
        <source>%1[Reference] udává %2, obvod má ale %3.</source>
        <translation>%1[Reference] gives %2, but the circuit has %3.</translation>
    </message>
    <message>
        <source>%1 referenční odpor</source>
        <translation>%1 reference resistance</translation>
    </message>
    <message>
        <source>%1 referenční odpory</source>
        <translation>%1 reference resistances</translation>
    </message>
    <message>
        <source>%1 referenčních odporů</source>
        <translation>%1 reference resistances</translation>
    </message>
    <message>
        <source>%1 bránu</source>
        <translation>%1 port</translation>
    </message>
    <message>
        <source>%1 brány</source>
        <translation>%1 ports</translation>
    </message>
    <message>
        <source>%1 bran</source>
        <translation>%1 ports</translation>
    </message>
    <message>
        <source>%1brány mají různé referenční odpory („%2“); program čte jen soubory s jedním odporem pro všechny brány.</source>
        <translation>%1the ports have different reference resistances (“%2”); the program reads only files with one resistance for all ports.</translation>
    </message>
    <message>
        <source>%1„%2“ není číslo.</source>
        <translation>%1“%2” is not a number.</translation>
    </message>
    <message>
        <source>%1číslo „%2“ je mimo rozsah, který program čte.</source>
        <translation>%1the number “%2” is outside the range the program reads.</translation>
    </message>
    <message>
        <source>%1 číslo</source>
        <translation>%1 number</translation>
    </message>
    <message>
        <source>%1 čísla</source>
        <translation>%1 numbers</translation>
    </message>
    <message>
        <source>%1 čísel</source>
        <translation>%1 numbers</translation>
    </message>
    <message>
        <source>%1bod má %2 místo %3.</source>
        <translation>%1the point has %2 instead of %3.</translation>
    </message>
    <message>
        <source>%1bod, který zde začíná, má do konce řádku %2 celkem %3 místo %4.</source>
        <translation>%1the point that starts here has, up to the end of line %2, %3 in all instead of %4.</translation>
    </message>
    <message>
        <source>%1kmitočet „%2“ musí být větší než nula.</source>
        <translation>%1the frequency “%2” must be greater than zero.</translation>
    </message>
    <message>
        <source>%1kmitočet „%2“ není vyšší než kmitočet předchozího bodu; kmitočty musí stoupat.</source>
        <translation>%1the frequency “%2” is not above the previous point&apos;s frequency; frequencies must rise.</translation>
    </message>
    <message>
        <source>%1[Number of Frequencies] udává %2, data mají ale %3.</source>
        <translation>%1[Number of Frequencies] gives %2, but the data have %3.</translation>
    </message>
    <message>
        <source>%1 kmitočet</source>
        <translation>%1 frequency</translation>
    </message>
    <message>
        <source>%1 kmitočty</source>
        <translation>%1 frequencies</translation>
    </message>
    <message>
        <source>%1 kmitočtů</source>
        <translation>%1 frequencies</translation>
    </message>
    <message>
        <source>%1soubor nelze přečíst.</source>
        <translation>%1the file cannot be read.</translation>
    </message>
</context>
<context>
    <name>VnaFitView</name>
    <message>
        <source>odchylka od fs [Hz]</source>
        <translation>offset from fs [Hz]</translation>
    </message>
    <message>
        <source>naměřeno</source>
        <translation>measured</translation>
    </message>
    <message>
        <source>nelze určit</source>
        <translation>cannot be determined</translation>
    </message>
    <message>
        <source>fs = %1 (sériová rezonance)</source>
        <translation>fs = %1 (series resonance)</translation>
    </message>
    <message>
        <source>odchylka fitu (RMS) = %1</source>
        <translation>fit deviation (RMS) = %1</translation>
    </message>
    <message>
        <source>přípravek R0 = %1</source>
        <translation>fixture R0 = %1</translation>
    </message>
    <message>
        <source>Pozor: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Fit měření VNA</source>
        <translation>VNA measurement fit</translation>
    </message>
    <message>
        <source>Přenos |S21|</source>
        <translation>Transmission |S21|</translation>
    </message>
    <message>
        <source>Fáze S21</source>
        <translation>Phase of S21</translation>
    </message>
    <message>
        <source>Rozdíl naměřeno − fit</source>
        <translation>Difference measured − fit</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Krystal:</source>
        <translation>Crystal:</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>fit</translation>
    </message>
    <message>
        <source>naměřeno − fit</source>
        <translation>measured − fit</translation>
    </message>
</context>
<context>
    <name>VnaImportPanel</name>
    <message>
        <source>Odpor, který přípravek představuje na každé straně krystalu: 50 Ω přímo, 12,5 Ω za útlumovým článkem nebo transformátorem 4:1.</source>
        <translation>The resistance the fixture presents on each side of the crystal: 50 Ω directly, 12.5 Ω behind an attenuator pad or a 4:1 transformer.</translation>
    </message>
    <message>
        <source>Importovat měření VNA…</source>
        <translation>Import VNA measurements…</translation>
    </message>
    <message>
        <source>Soubory .s2p…</source>
        <translation>.s2p files…</translation>
    </message>
    <message>
        <source>Celou složku…</source>
        <translation>A whole folder…</translation>
    </message>
    <message>
        <source>Fit měření…</source>
        <translation>Measurement fit…</translation>
    </message>
    <message>
        <source>Naměřený a proložený průběh vybraného krystalu</source>
        <translation>The selected crystal&apos;s measured and fitted response</translation>
    </message>
    <message>
        <source>R0 přípravku VNA:</source>
        <translation>VNA fixture R0:</translation>
    </message>
    <message>
        <source>Importovat měření VNA</source>
        <translation>Import VNA measurements</translation>
    </message>
    <message>
        <source>Touchstone (*.s2p *.S2P *.s1p *.S1P);;Všechny soubory (*)</source>
        <translation>Touchstone (*.s2p *.S2P *.s1p *.S1P);;All files (*)</translation>
    </message>
    <message>
        <source>Importovat složku měření VNA</source>
        <translation>Import a folder of VNA measurements</translation>
    </message>
    <message>
        <source>Ve složce %1 není žádný soubor .s2p ani .s1p.</source>
        <translation>The folder %1 holds no .s2p or .s1p file.</translation>
    </message>
    <message>
        <source>%1: nelze otevřít (%2)</source>
        <translation>%1: cannot be opened (%2)</translation>
    </message>
    <message>
        <source>%1: nelze přečíst (%2)</source>
        <translation>%1: cannot be read (%2)</translation>
    </message>
    <message>
        <source>Tyto soubory nebyly načteny:
%1</source>
        <translation>These files were not loaded:
%1</translation>
    </message>
    <message>
        <source>Načteno, ale měření je třeba ověřit:
%1</source>
        <translation>Loaded, but the measurements need checking:
%1</translation>
    </message>
</context>
</TS>
