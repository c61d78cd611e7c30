<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>DesignSheet</name>
    <message>
        <source>Změřený filtr proti návrhu</source>
        <translation>Measured filter against the design</translation>
    </message>
    <message>
        <source>d. M. yyyy</source>
        <extracomment>The date&apos;s format, as QDate::toString reads it</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>návrh</source>
        <translation>design</translation>
    </message>
    <message>
        <source>měření</source>
        <translation>measurement</translation>
    </message>
    <message>
        <source>Přenos S21 [dB]</source>
        <translation>Transmission S21 [dB]</translation>
    </message>
    <message>
        <source>Odchylka od středu návrhu [kHz]</source>
        <translation>Offset from the design centre [kHz]</translation>
    </message>
    <message>
        <source>Vlastnosti</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Diagnóza</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Diagnostika nebyla spuštěna.</source>
        <translation>The diagnosis was not run.</translation>
    </message>
    <message>
        <source>ano</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>no</translation>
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
        <translation>major</translation>
    </message>
    <message>
        <source>co udělat</source>
        <translation>what to do</translation>
    </message>
    <message>
        <source>… a další, méně významné části (%1)</source>
        <translation>… and further, less significant parts (%1)</translation>
    </message>
    <message>
        <source>Krystal</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>Zapojení</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Kondenzátory (vypočteno → použito)</source>
        <translation>Capacitors (computed → fitted)</translation>
    </message>
    <message>
        <source>Zakončení, přizpůsobení a simulace</source>
        <translation>Terminations, matching and simulation</translation>
    </message>
    <message>
        <source>Odchylka od fs [kHz]</source>
        <translation>Offset from fs [kHz]</translation>
    </message>
</context>
<context>
    <name>DesignStudy</name>
    <message>
        <source>Tento návrh nelze simulovat: hodnoty filtru nejsou kladné (zkontrolujte pořadí zadaných kmitočtů).</source>
        <translation>This design cannot be simulated: the filter values are not positive (check the order of the frequencies entered).</translation>
    </message>
    <message>
        <source>Filtr nelze navrhnout.</source>
        <translation>The filter cannot be designed.</translation>
    </message>
    <message>
        <source>RX57 – krystalový příčkový filtr</source>
        <translation>RX57 – crystal ladder filter</translation>
    </message>
    <message>
        <source>Přenos S21 [dB] (použité hodnoty)</source>
        <translation>Transmission S21 [dB] (values used)</translation>
    </message>
    <message>
        <source>Skupinové zpoždění [ms]</source>
        <translation>Group delay [ms]</translation>
    </message>
    <message>
        <source>Návrh z tabulek RX57, %1 krystalů, B = %2 při -6 dB</source>
        <translation>Design from the RX57 tables, %1 crystals, B = %2 at -6 dB</translation>
    </message>
    <message>
        <source>%1, %2 krystalů, B = %3 při -%4 dB, zvlnění %5</source>
        <translation>%1, %2 crystals, B = %3 at -%4 dB, ripple %5</translation>
    </message>
    <message>
        <source>%1, %2 krystalů, B = %3 při -%4 dB</source>
        <translation>%1, %2 crystals, B = %3 at -%4 dB</translation>
    </message>
</context>
<context>
    <name>FigureRows</name>
    <message>
        <source>Střed (odchylka od fs)</source>
        <translation>Centre (offset from fs)</translation>
    </message>
    <message>
        <source>Šířka pásma -3 dB</source>
        <translation>-3 dB bandwidth</translation>
    </message>
    <message>
        <source>Šířka pásma -6 dB</source>
        <translation>-6 dB bandwidth</translation>
    </message>
    <message>
        <source>Šířka pásma -60 dB</source>
        <translation>-60 dB bandwidth</translation>
    </message>
    <message>
        <source>Činitel tvaru (-60/-6 dB)</source>
        <translation>Shape factor (-60/-6 dB)</translation>
    </message>
    <message>
        <source>Vložný útlum</source>
        <translation>Insertion loss</translation>
    </message>
    <message>
        <source>Zvlnění v propustném pásmu</source>
        <translation>Passband ripple</translation>
    </message>
    <message>
        <source>Zakončení</source>
        <translation>Termination</translation>
    </message>
    <message>
        <source>vstup %1, výstup %2</source>
        <translation>input %1, output %2</translation>
    </message>
    <message>
        <source>Zakončení R</source>
        <translation>Termination R</translation>
    </message>
    <message>
        <source>Střed pásma</source>
        <translation>Band centre</translation>
    </message>
    <message>
        <source>Zpoždění ve středu</source>
        <translation>Delay at the centre</translation>
    </message>
    <message>
        <source>Největší zpoždění</source>
        <translation>Largest delay</translation>
    </message>
    <message>
        <source>Rozptyl zpoždění</source>
        <translation>Delay spread</translation>
    </message>
    <message>
        <source>Nejhorší útlum odrazu v propustném pásmu</source>
        <translation>Worst return loss in the passband</translation>
    </message>
    <message>
        <source>Nejhorší útlum odrazu (kde S21 je nejvýše %1 pod vrcholem)</source>
        <translation>Worst return loss (where S21 is at most %1 below its peak)</translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source>Tento návrh dává -6 dB šířku %1 místo %2 (%3 %)</source>
        <translation>This design gives a -6 dB bandwidth of %1 instead of %2 (%3 %)</translation>
    </message>
</context>
<context>
    <name>ResponseTypes</name>
    <message>
        <source>Čebyšev</source>
        <translation>Chebyshev</translation>
    </message>
    <message>
        <source>strmé boky za cenu zvlnění v propustném pásmu</source>
        <translation>steep skirts at the cost of passband ripple</translation>
    </message>
    <message>
        <source>Butterworth</source>
        <translation>Butterworth</translation>
    </message>
    <message>
        <source>nejplošší propustné pásmo bez zvlnění</source>
        <translation>flattest passband, no ripple</translation>
    </message>
    <message>
        <source>Bessel</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <source>nejrovnější skupinové zpoždění, pozvolné boky</source>
        <translation>flattest group delay, gentle skirts</translation>
    </message>
    <message>
        <source>tabulky RX57</source>
        <translation>RX57 tables</translation>
    </message>
    <message>
        <source>návrh hlavního okna opravený na C0 a Q krystalu</source>
        <translation>the main window&apos;s design corrected for the crystal&apos;s C0 and Q</translation>
    </message>
    <message>
        <source>Cohn</source>
        <translation>Cohn</translation>
    </message>
    <message>
        <source>jedna hodnota kondenzátorů, bez sériových kondenzátorů</source>
        <translation>one capacitor value, no series capacitors</translation>
    </message>
    <message>
        <source>QER</source>
        <translation>QER</translation>
    </message>
    <message>
        <source>jedna hodnota vnitřních kondenzátorů, menší zvlnění než Cohn</source>
        <translation>one value of the inner capacitors, less ripple than Cohn</translation>
    </message>
    <message>
        <source>Gauss</source>
        <translation>Gaussian</translation>
    </message>
    <message>
        <source>málo zvonění pro CW, oblé boky</source>
        <translation>little ringing for CW, rounded skirts</translation>
    </message>
    <message>
        <source>Gauss do 6 dB</source>
        <translation>Gaussian to 6 dB</translation>
    </message>
    <message>
        <source>málo zvonění pro CW, pod -6 dB strmější boky</source>
        <translation>little ringing for CW, steeper skirts below -6 dB</translation>
    </message>
    <message>
        <source>Gauss do 12 dB</source>
        <translation>Gaussian to 12 dB</translation>
    </message>
    <message>
        <source>málo zvonění pro CW, pod -12 dB strmější boky</source>
        <translation>little ringing for CW, steeper skirts below -12 dB</translation>
    </message>
    <message>
        <source>lineární fáze 0.05°</source>
        <translation>linear phase 0.05°</translation>
    </message>
    <message>
        <source>rovné zpoždění pro data, chyba fáze do 0.05°</source>
        <translation>flat delay for data, phase error within 0.05°</translation>
    </message>
    <message>
        <source>lineární fáze 0.5°</source>
        <translation>linear phase 0.5°</translation>
    </message>
    <message>
        <source>rovné zpoždění pro data, chyba fáze do 0.5°, strmější boky</source>
        <translation>flat delay for data, phase error within 0.5°, steeper skirts</translation>
    </message>
</context>
<context>
    <name>SheetContent</name>
    <message>
        <source>fp (paralelní rez.)</source>
        <translation>fp (parallel res.)</translation>
    </message>
    <message>
        <source>Přizpůsobení na</source>
        <translation>Matched to</translation>
    </message>
    <message>
        <source>Články</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>dolní propust (L v sérii, C paralelně)</source>
        <translation>low-pass (series L, shunt C)</translation>
    </message>
    <message>
        <source>horní propust (C v sérii, L paralelně)</source>
        <translation>high-pass (series C, shunt L)</translation>
    </message>
</context>
<context>
    <name>SynthesisReport</name>
    <message>
        <source>%1 krystaly</source>
        <translation>%1 crystals</translation>
    </message>
    <message>
        <source>%1 krystalů</source>
        <translation>%1 crystals</translation>
    </message>
    <message>
        <source> %1 sériový = %2 pF</source>
        <translation> %1 series = %2 pF</translation>
    </message>
    <message>
        <source> %1 na zem = %2 pF</source>
        <translation> %1 to ground = %2 pF</translation>
    </message>
    <message>
        <source> %1 krystal</source>
        <translation> %1 crystal</translation>
    </message>
    <message>
        <source> %1 sériová = %2 µH, ztráta %3 ohm</source>
        <translation> %1 series = %2 µH, loss %3 ohm</translation>
    </message>
    <message>
        <source> %1 na zem = %2 µH, ztráta %3 ohm</source>
        <translation> %1 to ground = %2 µH, loss %3 ohm</translation>
    </message>
    <message>
        <source> %1 sériová = %2 µH</source>
        <translation> %1 series = %2 µH</translation>
    </message>
    <message>
        <source> %1 na zem = %2 µH</source>
        <translation> %1 to ground = %2 µH</translation>
    </message>
    <message>
        <source> Syntéza: %1, %2</source>
        <translation> Synthesis: %1, %2</translation>
    </message>
    <message>
        <source> Krystal: fs = %1, Lm = %2 H, C0 = %3 pF, Q = %4</source>
        <translation> Crystal: fs = %1, Lm = %2 H, C0 = %3 pF, Q = %4</translation>
    </message>
    <message>
        <source> Šířka pásma B = %1 při -%2 dB</source>
        <translation> Bandwidth B = %1 at -%2 dB</translation>
    </message>
    <message>
        <source> Impedance R1 na vstupu = %1</source>
        <translation> Impedance R1 at the input = %1</translation>
    </message>
    <message>
        <source> Impedance R2 na výstupu = %1</source>
        <translation> Impedance R2 at the output = %1</translation>
    </message>
    <message>
        <source> Impedance R = %1</source>
        <translation> Impedance R = %1</translation>
    </message>
    <message>
        <source> Simulace s vypočtenými hodnotami:</source>
        <translation> Simulation with the computed values:</translation>
    </message>
    <message>
        <source> Střed pásma = %1</source>
        <translation> Band centre = %1</translation>
    </message>
    <message>
        <source> Šířka pásma -3 dB = %1</source>
        <translation> -3 dB bandwidth = %1</translation>
    </message>
    <message>
        <source> Šířka pásma -6 dB = %1</source>
        <translation> -6 dB bandwidth = %1</translation>
    </message>
    <message>
        <source> Zvlnění = %1 dB</source>
        <translation> Ripple = %1 dB</translation>
    </message>
    <message>
        <source> Vložný útlum = %1 dB</source>
        <translation> Insertion loss = %1 dB</translation>
    </message>
</context>
<context>
    <name>Synthesize</name>
    <message>
        <source>Kmitočet sériové rezonance krystalu musí být kladný.</source>
        <translation>The crystal&apos;s series resonance frequency must be positive.</translation>
    </message>
    <message>
        <source>Dynamická indukčnost krystalu Lm musí být kladná (zkontrolujte pořadí zadaných kmitočtů).</source>
        <translation>The crystal&apos;s motional inductance Lm must be positive (check the order of the frequencies entered).</translation>
    </message>
    <message>
        <source>Kapacita držáku C0 nesmí být záporná.</source>
        <translation>The holder capacitance C0 must not be negative.</translation>
    </message>
    <message>
        <source>Činitel jakosti krystalu Q musí být kladný.</source>
        <translation>The crystal&apos;s quality factor Q must be positive.</translation>
    </message>
    <message>
        <source>Počet krystalů musí být 2 až 20.</source>
        <translation>The number of crystals must be 2 to 20.</translation>
    </message>
    <message>
        <source>Zvlnění musí být 0.01 až 3 dB.</source>
        <translation>The ripple must be 0.01 to 3 dB.</translation>
    </message>
    <message>
        <source>Šířka pásma se měří při -3 nebo -6 dB.</source>
        <translation>The bandwidth is measured at -3 or -6 dB.</translation>
    </message>
    <message>
        <source>Šířka pásma musí být kladná.</source>
        <translation>The bandwidth must be positive.</translation>
    </message>
    <message>
        <source>Šířka pásma je na krystalový filtr příliš velká (zadává se v kHz).</source>
        <translation>The bandwidth is too large for a crystal filter (it is entered in kHz).</translation>
    </message>
    <message>
        <source>Tabulky RX57 mají filtry o 2, 3, 4, 5, 6, 7, 8 a 10 krystalech.</source>
        <translation>The RX57 tables have filters of 2, 3, 4, 5, 6, 7, 8 and 10 crystals.</translation>
    </message>
    <message>
        <source>QER má žebříček o 3 až 10 krystalech: se dvěma nemá vnitřní kondenzátory, od 11 by na kraji pásma zůstal výběžek za poklesem hlubším než 3 dB.</source>
        <translation>QER has a ladder of 3 to 10 crystals: with two it has no inner capacitors, and from 11 on a hump would remain at the band edge beyond a dip deeper than 3 dB.</translation>
    </message>
    <message>
        <source>Lineární fáze 0.5° nemá žebříček se sudým počtem krystalů od 12 výše; zvolte lichý počet nebo lineární fázi 0.05°.</source>
        <translation>Linear phase 0.5° has no ladder with an even number of crystals from 12 up; choose an odd number or linear phase 0.05°.</translation>
    </message>
    <message>
        <source>Tento typ nemá žebříček o zadaném počtu krystalů.</source>
        <translation>This type has no ladder of the number of crystals entered.</translation>
    </message>
    <message>
        <source>Filtr by měl vložný útlum %1 dB: krystaly s tímto Q jsou pro tak úzké pásmo příliš ztrátové (zvyšte Q nebo šířku pásma, nebo použijte méně krystalů).</source>
        <translation>The filter would have an insertion loss of %1 dB: crystals of this Q are too lossy for so narrow a band (raise Q or the bandwidth, or use fewer crystals).</translation>
    </message>
    <message>
        <source>Filtr se nepodařilo navrhnout ani pro užší pásmo: krystaly jsou pro něj příliš ztrátové (malé Q), nebo zkontrolujte Lm a C0 krystalu.</source>
        <translation>The filter could not be designed even for a narrower band: the crystals are too lossy for it (low Q), or check the crystal&apos;s Lm and C0.</translation>
    </message>
    <message>
        <source>Takový filtr s tímto krystalem nelze postavit: šířka pásma je pro poměr C0 k dynamické kapacitě krystalu příliš velká. Nejširší pásmo, které lze navrhnout při -%1 dB, je %2 kHz.</source>
        <translation>Such a filter cannot be built with this crystal: the bandwidth is too large for the ratio of C0 to the crystal&apos;s motional capacitance. The widest band that can be designed at -%1 dB is %2 kHz.</translation>
    </message>
</context>
</TS>
