<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>CapacitorTable</name>
    <message>
        <source>Kondenzátor</source>
        <translation>Capacitor</translation>
    </message>
    <message>
        <source>Vypočteno</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Použito</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>vypočtené</source>
        <translation>calculated</translation>
    </message>
    <message>
        <source>nejbližší řady E24</source>
        <translation>nearest E24</translation>
    </message>
    <message>
        <source>nejbližší řady E12</source>
        <translation>nearest E12</translation>
    </message>
    <message>
        <source>dvojice E12 paralelně</source>
        <translation>E12 pair in parallel</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Graf nelze převést na obrázek.</source>
        <translation>The plot cannot be turned into a picture.</translation>
    </message>
</context>
<context>
    <name>ComparisonPlot</name>
    <message>
        <source>Přenos S21 (použité hodnoty)</source>
        <translation>S21 transmission (values used)</translation>
    </message>
    <message>
        <source>hlavní okno</source>
        <translation>main window</translation>
    </message>
    <message>
        <source>syntéza</source>
        <translation>synthesis</translation>
    </message>
</context>
<context>
    <name>DelayPlot</name>
    <message>
        <source>zpoždění</source>
        <translation>delay</translation>
    </message>
    <message>
        <source>zpoždění [ms]</source>
        <translation>delay [ms]</translation>
    </message>
</context>
<context>
    <name>DesignInputs</name>
    <message>
        <source>Sériová rezonance fs:</source>
        <translation>Series resonance fs:</translation>
    </message>
    <message>
        <source>Dynamická indukčnost Lm:</source>
        <translation>Motional inductance Lm:</translation>
    </message>
    <message>
        <source>Kapacita držáku C0:</source>
        <translation>Holder capacitance C0:</translation>
    </message>
    <message>
        <source>Činitel jakosti Q:</source>
        <translation>Quality factor Q:</translation>
    </message>
    <message>
        <source>Počet krystalů:</source>
        <translation>Number of crystals:</translation>
    </message>
    <message>
        <source>Typ průběhu:</source>
        <translation>Response type:</translation>
    </message>
    <message>
        <source>Zvlnění:</source>
        <translation>Ripple:</translation>
    </message>
    <message>
        <source>Šířka pásma B:</source>
        <translation>Bandwidth B:</translation>
    </message>
    <message>
        <source>B měřena při:</source>
        <translation>B measured at:</translation>
    </message>
    <message>
        <source>Hodnoty kondenzátorů:</source>
        <translation>Capacitor values:</translation>
    </message>
    <message>
        <source>Vlastní hodnoty fs, Lm a B: výpočet v hlavním okně je nemění.</source>
        <translation>Own values of fs, Lm and B: a calculation in the main window does not change them.</translation>
    </message>
    <message>
        <source>Převzít z hlavního okna</source>
        <translation>Take from the main window</translation>
    </message>
    <message>
        <source>Vezme fs, Lm a B posledního výpočtu hlavního okna a znovu se jím řídí.</source>
        <translation>Takes fs, Lm and B of the main window&apos;s last calculation and follows it again.</translation>
    </message>
</context>
<context>
    <name>DesignTab</name>
    <message>
        <source>Simulace návrhu (vypočtené hodnoty)</source>
        <translation>Design simulation (calculated values)</translation>
    </message>
    <message>
        <source>Zadání</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Zakončení R:</source>
        <translation>Termination R:</translation>
    </message>
    <message>
        <source>Střed pásma:</source>
        <translation>Band centre:</translation>
    </message>
    <message>
        <source>Šířka pásma -3 dB:</source>
        <translation>Bandwidth -3 dB:</translation>
    </message>
    <message>
        <source>Šířka pásma -6 dB:</source>
        <translation>Bandwidth -6 dB:</translation>
    </message>
    <message>
        <source>Zvlnění v propustném pásmu:</source>
        <translation>Passband ripple:</translation>
    </message>
    <message>
        <source>Vložný útlum:</source>
        <translation>Insertion loss:</translation>
    </message>
    <message>
        <source>Uložit zapojení…</source>
        <translation>Save circuit…</translation>
    </message>
    <message>
        <source>Uložit SPICE…</source>
        <translation>Save SPICE…</translation>
    </message>
    <message>
        <source>Uložit PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Uložit SPICE</source>
        <translation>Save SPICE</translation>
    </message>
    <message>
        <source>filtr.cir</source>
        <translation>filter.cir</translation>
    </message>
    <message>
        <source>Netlist SPICE (*.cir)</source>
        <translation>SPICE netlist (*.cir)</translation>
    </message>
    <message>
        <source>Uložit PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>navrh.pdf</source>
        <translation>design.pdf</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Zobrazit zpoždění</source>
        <translation>Show delay</translation>
    </message>
    <message>
        <source>Simulace s přizpůsobením (použité hodnoty)</source>
        <translation>Simulation with matching (values used)</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit: není navržen žádný filtr.</source>
        <translation>File %1 cannot be saved: no filter has been designed.</translation>
    </message>
    <message>
        <source>Uložit zapojení</source>
        <translation>Save circuit</translation>
    </message>
    <message>
        <source>zapojeni.csv</source>
        <translation>circuit.csv</translation>
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
</context>
<context>
    <name>MatchingPanel</name>
    <message>
        <source>není třeba</source>
        <translation>not needed</translation>
    </message>
    <message>
        <source>Přizpůsobení</source>
        <translation>Matching</translation>
    </message>
    <message>
        <source>Přizpůsobit na Z0</source>
        <translation>Match to Z0</translation>
    </message>
    <message>
        <source>bez ztrát</source>
        <translation>lossless</translation>
    </message>
    <message>
        <source>dolní propust</source>
        <translation>low-pass</translation>
    </message>
    <message>
        <source>L v sérii, C paralelně: potlačí i harmonické</source>
        <translation>L in series, C in parallel: suppresses harmonics too</translation>
    </message>
    <message>
        <source>horní propust</source>
        <translation>high-pass</translation>
    </message>
    <message>
        <source>C v sérii, L paralelně: nepropustí stejnosměrné napětí</source>
        <translation>C in series, L in parallel: blocks DC voltage</translation>
    </message>
    <message>
        <source>Q cívek:</source>
        <translation>Inductor Q:</translation>
    </message>
    <message>
        <source>Tvar článku:</source>
        <translation>Section form:</translation>
    </message>
    <message>
        <source>vstup</source>
        <translation>input</translation>
    </message>
    <message>
        <source>výstup</source>
        <translation>output</translation>
    </message>
</context>
<context>
    <name>OverlayPlot</name>
    <message>
        <source>Od středu návrhu [kHz]</source>
        <translation>From the design&apos;s centre [kHz]</translation>
    </message>
</context>
<context>
    <name>PrintDesignSheet</name>
    <message>
        <source>Tisk návrhu</source>
        <translation>Print design</translation>
    </message>
</context>
<context>
    <name>ResponseTab</name>
    <message>
        <source>Zatím nebyl vypočten žádný filtr. Zadejte hodnoty krystalu v hlavním okně a stiskněte „Výpočet filtru“.</source>
        <translation>No filter has been calculated yet. Enter the crystal&apos;s values in the main window and press “Calculate filter”.</translation>
    </message>
    <message>
        <source>Zadané hodnoty nedávají žádný filtr. Opravte je v hlavním okně a stiskněte „Výpočet filtru“.</source>
        <translation>The values entered give no filter. Correct them in the main window and press “Calculate filter”.</translation>
    </message>
    <message>
        <source>Tento návrh nelze simulovat: hodnoty filtru nejsou kladné (zkontrolujte pořadí zadaných kmitočtů).</source>
        <translation>This design cannot be simulated: the filter&apos;s values are not positive (check the order of the frequencies entered).</translation>
    </message>
    <message>
        <source>Soubor %1 nebyl uložen: není vypočten filtr, který lze simulovat.</source>
        <translation>File %1 was not saved: no filter that can be simulated has been calculated.</translation>
    </message>
    <message>
        <source>R na obou koncích</source>
        <translation>R at both ends</translation>
    </message>
    <message>
        <source>CG na zem, zakončení RG</source>
        <translation>CG to ground, termination RG</translation>
    </message>
    <message>
        <source>Kapacita držáku C0:</source>
        <translation>Holder capacitance C0:</translation>
    </message>
    <message>
        <source>Činitel jakosti Q:</source>
        <translation>Quality factor Q:</translation>
    </message>
    <message>
        <source>Hodnoty kondenzátorů:</source>
        <translation>Capacitor values:</translation>
    </message>
    <message>
        <source>Zakončení:</source>
        <translation>Termination:</translation>
    </message>
    <message>
        <source>Krystal při zvolených C0 a Q</source>
        <translation>Crystal at the chosen C0 and Q</translation>
    </message>
    <message>
        <source>Dynamická indukčnost Lm:</source>
        <translation>Motional inductance Lm:</translation>
    </message>
    <message>
        <source>Dynamická kapacita Cm:</source>
        <translation>Motional capacitance Cm:</translation>
    </message>
    <message>
        <source>Dynamický odpor Rm:</source>
        <translation>Motional resistance Rm:</translation>
    </message>
    <message>
        <source>Paralelní rezonance fp:</source>
        <translation>Parallel resonance fp:</translation>
    </message>
    <message>
        <source>Odstup fp − fs:</source>
        <translation>Spacing fp − fs:</translation>
    </message>
    <message>
        <source>Uložit graf…</source>
        <translation>Save plot…</translation>
    </message>
    <message>
        <source>Uložit data…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <source>Uložit zapojení…</source>
        <translation>Save circuit…</translation>
    </message>
    <message>
        <source>Uložit SPICE…</source>
        <translation>Save SPICE…</translation>
    </message>
    <message>
        <source>Uložit PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Navrhnout pro tento krystal</source>
        <translation>Design for this crystal</translation>
    </message>
    <message>
        <source>Otevře „Návrh“ se stejným krystalem, počtem krystalů a šířkou pásma -6 dB.</source>
        <translation>Opens “Design” with the same crystal, number of crystals and -6 dB bandwidth.</translation>
    </message>
    <message>
        <source>Přenos S21</source>
        <translation>S21 transmission</translation>
    </message>
    <message>
        <source>šířka B</source>
        <translation>band B</translation>
    </message>
    <message>
        <source>Odchylka od fs [kHz]</source>
        <translation>Offset from fs [kHz]</translation>
    </message>
    <message>
        <source>Uložit SPICE</source>
        <translation>Save SPICE</translation>
    </message>
    <message>
        <source>filtr.cir</source>
        <translation>filter.cir</translation>
    </message>
    <message>
        <source>Netlist SPICE (*.cir)</source>
        <translation>SPICE netlist (*.cir)</translation>
    </message>
    <message>
        <source>Uložit PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>navrh.pdf</source>
        <translation>design.pdf</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Uložit graf</source>
        <translation>Save plot</translation>
    </message>
    <message>
        <source>prubeh.png</source>
        <translation>response.png</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png);;Obrázek SVG (*.svg)</source>
        <translation>PNG image (*.png);;SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Uložit data</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>prubeh.csv</source>
        <translation>response.csv</translation>
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <source>Uložit zapojení</source>
        <translation>Save circuit</translation>
    </message>
    <message>
        <source>zapojeni.csv</source>
        <translation>circuit.csv</translation>
    </message>
    <message>
        <source>Zapojení CSV (*.csv)</source>
        <translation>Circuit CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>S21PlotFrame</name>
    <message>
        <source>Odchylka od fs [kHz]</source>
        <translation>Offset from fs [kHz]</translation>
    </message>
</context>
<context>
    <name>Workbench</name>
    <message>
        <source>podle zadaných hodnot, zatím nevypočteno</source>
        <translation>from the values entered, not yet calculated</translation>
    </message>
    <message>
        <source>Průběh filtru – RX57</source>
        <translation>Filter response – RX57</translation>
    </message>
    <message>
        <source>Průběh</source>
        <translation>Response</translation>
    </message>
    <message>
        <source>Návrh</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Krystaly</source>
        <translation>Crystals</translation>
    </message>
    <message>
        <source>Měření</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Průběh filtru – %1 – RX57</source>
        <translation>Filter response – %1 – RX57</translation>
    </message>
    <message>
        <source>Jazyk se změní při příštím spuštění programu.</source>
        <translation>The language changes when the program starts next.</translation>
    </message>
</context>
<context>
    <name>WorkbenchMemory</name>
    <message>
        <source>Nastavení pracovního stolu nelze uložit do souboru %1: %2.</source>
        <translation>The workbench settings cannot be saved to file %1: %2.</translation>
    </message>
</context>
</TS>
