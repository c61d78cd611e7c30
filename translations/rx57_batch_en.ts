<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>BatchCells</name>
    <message>
        <source>Řádek %1, sloupec %2: %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>chybí hodnota.</source>
        <translation>a value is missing.</translation>
    </message>
    <message>
        <source>krystal „%1“ už je v dávce na řádku %2.</source>
        <translation>crystal “%1” is already in the batch on row %2.</translation>
    </message>
    <message>
        <source>řádek %1, sloupec %2 (%3): %4</source>
        <translation>row %1, column %2 (%3): %4</translation>
    </message>
    <message>
        <source>řádek %1, sloupec %2: %3</source>
        <translation>row %1, column %2: %3</translation>
    </message>
    <message>
        <source>řádek %1 (%2): %3</source>
        <translation>row %1 (%2): %3</translation>
    </message>
    <message>
        <source>řádek %1: %2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>Vložené řádky nelze přidat, %1 Bez záhlaví se sloupce berou v pořadí id, fs, f20, f30, Lm, C0, Rm, Q.</source>
        <translation>The pasted rows cannot be added: %1 Without a header the columns are taken in the order id, fs, f20, f30, Lm, C0, Rm, Q.</translation>
    </message>
    <message>
        <source>Ve schránce nejsou žádné řádky s krystaly.</source>
        <translation>The clipboard holds no rows of crystals.</translation>
    </message>
    <message>
        <source>Vložené řádky nelze přidat: krystal „%1“ už je v dávce na řádku %2.</source>
        <translation>The pasted rows cannot be added: crystal “%1” is already in the batch on row %2.</translation>
    </message>
</context>
<context>
    <name>BatchCsv</name>
    <message>
        <source>Soubor není v kódování UTF-8 ani Windows-1250.</source>
        <translation>The file is in neither UTF-8 nor Windows-1250 encoding.</translation>
    </message>
    <message>
        <source>Soubor je prázdný: chybí řádek záhlaví se jmény sloupců.</source>
        <translation>The file is empty: the header line with the column names is missing.</translation>
    </message>
    <message>
        <source>neznámý sloupec „%1“. Sloupce mohou být id, fs_khz, f20_khz, f30_khz, lm_h, c0_pf, rm_ohm, q.</source>
        <translation>unknown column “%1”. The columns may be id, fs_khz, f20_khz, f30_khz, lm_h, c0_pf, rm_ohm, q.</translation>
    </message>
    <message>
        <source>sloupec „%1“ je v záhlaví podruhé.</source>
        <translation>column “%1” is in the header twice.</translation>
    </message>
    <message>
        <source>v záhlaví chybí sloupec „%1“.</source>
        <translation>the header lacks column “%1”.</translation>
    </message>
    <message>
        <source>v záhlaví chybí sloupec lm_h nebo dvojice f20_khz a f30_khz.</source>
        <translation>the header lacks column lm_h or the pair f20_khz and f30_khz.</translation>
    </message>
    <message>
        <source>chybné nebo neuzavřené uvozovky.</source>
        <translation>bad or unclosed quotes.</translation>
    </message>
    <message>
        <source>více hodnot, než má záhlaví sloupců.</source>
        <translation>more values than the header has columns.</translation>
    </message>
    <message>
        <source>chybí hodnota.</source>
        <translation>a value is missing.</translation>
    </message>
    <message>
        <source>„%1“ není číslo.</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <source>hodnota „%1“ musí být větší než nula.</source>
        <translation>value “%1” must be greater than zero.</translation>
    </message>
    <message>
        <source>hodnota „%1“ nesmí být záporná.</source>
        <translation>value “%1” must not be negative.</translation>
    </message>
    <message>
        <source>kmitočet „%1“ kHz je nad 1 GHz; zadává se v kHz.</source>
        <translation>frequency “%1” kHz is above 1 GHz; it is entered in kHz.</translation>
    </message>
    <message>
        <source>chybí hodnota; f20_khz a f30_khz se zadávají spolu.</source>
        <translation>a value is missing; f20_khz and f30_khz are entered together.</translation>
    </message>
    <message>
        <source>chybí lm_h nebo dvojice f20_khz a f30_khz.</source>
        <translation>lm_h or the pair f20_khz and f30_khz is missing.</translation>
    </message>
    <message>
        <source>krystal „%1“ je v souboru podruhé (poprvé na řádku %2).</source>
        <translation>crystal “%1” is in the file twice (first on line %2).</translation>
    </message>
    <message>
        <source>Řádek %1, sloupec %2 (%3): %4</source>
        <translation>Line %1, column %2 (%3): %4</translation>
    </message>
    <message>
        <source>Řádek %1, sloupec %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <source>Řádek %1 (%2): %3</source>
        <translation>Line %1 (%2): %3</translation>
    </message>
    <message>
        <source>Řádek %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchDesign</name>
    <message>
        <source>Pro %1 krystalů nemá RX57 tabulkový návrh (má jej pro 2 až 8 a 10 krystalů) nebo šířka pásma není kladná.</source>
        <translation>RX57 has no table design for %1 crystals (it has one for 2 to 8 and 10 crystals), or the bandwidth is not positive.</translation>
    </message>
    <message>
        <source>Krystal „%1“ nemá kladnou dynamickou indukčnost: zkontrolujte jeho kmitočty f20 a f30 (f20 musí být nad f30) nebo lm_h.</source>
        <translation>Crystal “%1” has no positive motional inductance: check its frequencies f20 and f30 (f20 must be above f30) or lm_h.</translation>
    </message>
    <message>
        <source>Dávka má %1 krystalů, filtr jich potřebuje %2.</source>
        <translation>The batch has %1 crystals, the filter needs %2.</translation>
    </message>
    <message>
        <source>Z dávky nelze vybrat %1 krystalů.</source>
        <translation>%1 crystals cannot be chosen from the batch.</translation>
    </message>
    <message>
        <source>Návrh pro průměrný krystal vybrané sady nemá propustné pásmo s oběma okraji -6 dB.</source>
        <translation>The design for the chosen set’s average crystal has no passband with both -6 dB edges.</translation>
    </message>
    <message>
        <source>Vybrané krystaly nelze do návrhu umístit: některé oko nemá rezonanci.</source>
        <translation>The chosen crystals cannot be placed in the design: a mesh has no resonance.</translation>
    </message>
</context>
<context>
    <name>BatchInputs</name>
    <message>
        <source>jako hlavní okno</source>
        <translation>as the main window</translation>
    </message>
    <message>
        <source>návrh z tabulek hlavního okna</source>
        <translation>the main window’s table design</translation>
    </message>
    <message>
        <source>Počet krystalů N:</source>
        <translation>Number of crystals N:</translation>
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
        <source>Rozdíl zátěží ΔC:</source>
        <translation>Load difference ΔC:</translation>
    </message>
    <message>
        <source>C0 neměřených:</source>
        <translation>C0 if not measured:</translation>
    </message>
    <message>
        <source>Q neměřených:</source>
        <translation>Q if not measured:</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message>
        <source>bez trimru</source>
        <translation>no trimmer</translation>
    </message>
    <message>
        <source>Pro tyto krystaly: kondenzátory na zem %1; zakončení vstupu %2 ohm, výstupu %3 ohm.</source>
        <translation>For these crystals: capacitors to ground %1; input termination %2 ohm, output %3 ohm.</translation>
    </message>
    <message>
        <source>%1: fs v rozpětí %2 Hz, Lm v rozpětí %3 mH</source>
        <translation>%1: fs within %2 Hz, Lm within %3 mH</translation>
    </message>
    <message>
        <source>bez trimrů</source>
        <translation>no trimmers</translation>
    </message>
    <message>
        <source>-6 dB šířka %1 kHz, zvlnění %2 dB, útlum %3 dB</source>
        <translation>-6 dB bandwidth %1 kHz, ripple %2 dB, loss %3 dB</translation>
    </message>
    <message>
        <source>trimry ladí oka nejvýše o %1 Hz</source>
        <translation>trimmers tune the meshes by at most %1 Hz</translation>
    </message>
    <message>
        <source>nemá propustné pásmo s oběma okraji -6 dB; %1</source>
        <translation>has no passband with both -6 dB edges; %1</translation>
    </message>
    <message>
        <source>Tentýž návrh ze stejných krystalů (jejich průměru): %1.</source>
        <translation>The same design of identical crystals (their average): %1.</translation>
    </message>
    <message>
        <source>Krystal %1 (X%2) leží příliš nízko: ani nejmenší trimr %3 pF jeho oko nedoladí, zůstane %4 Hz pod laděním ostatních. Žádná z nejbližších sad dávky to nespraví; uvedena je ta, která se návrhu přiblíží nejvíc.</source>
        <translation>Crystal %1 (X%2) lies too low: not even the smallest trimmer of %3 pF tunes its mesh up, it stays %4 Hz below the tuning of the others. None of the batch’s nearest sets mends this; shown is the one that comes closest to the design.</translation>
    </message>
    <message>
        <source>Vybrané krystaly (%1 z %2): %3</source>
        <translation>Chosen crystals (%1 of %2): %3</translation>
    </message>
    <message>
        <source>Postavený filtr: %1.</source>
        <translation>Built filter: %1.</translation>
    </message>
    <message>
        <source>Pozice  Krystal     fs [kHz]     Lm [H]      Trimr</source>
        <translation>Place   Crystal     fs [kHz]     Lm [H]      Trimmer</translation>
    </message>
    <message>
        <source>Oka naladěna o %1 Hz výše než v návrhu se stejnými krystaly; trimry jsou v sérii s krystalem svého oka.</source>
        <translation>Meshes tuned %1 Hz higher than in the design of identical crystals; each trimmer is in series with the crystal of its mesh.</translation>
    </message>
    <message>
        <source>Další možnosti, každá postavená ze svých krystalů:</source>
        <translation>Other choices, each built of its own crystals:</translation>
    </message>
</context>
<context>
    <name>BatchTab</name>
    <message>
        <source>Filtr z dávky</source>
        <translation>Filter from the batch</translation>
    </message>
    <message>
        <source>Rozmístění krystalů</source>
        <translation>Crystal placement</translation>
    </message>
    <message>
        <source>Uložit zapojení…</source>
        <translation>Save circuit…</translation>
    </message>
    <message>
        <source>Uložit zapojení</source>
        <translation>Save circuit</translation>
    </message>
    <message>
        <source>zapojeni-davka.csv</source>
        <translation>circuit-batch.csv</translation>
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <source>sestavený</source>
        <translation>built</translation>
    </message>
    <message>
        <source>ideální</source>
        <translation>ideal</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Znovu</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Importovat CSV…</source>
        <translation>Import CSV…</translation>
    </message>
    <message>
        <source>Exportovat CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Řádky z tabulkového procesoru vložíte do tabulky klávesami Ctrl+V.</source>
        <translation>Paste rows from a spreadsheet into the table with Ctrl+V.</translation>
    </message>
    <message>
        <source>Naměřené krystaly</source>
        <translation>Measured crystals</translation>
    </message>
    <message>
        <source>Pozice</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Krystal</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>Trimr</source>
        <translation>Trimmer</translation>
    </message>
    <message>
        <source>Krystaly</source>
        <translation>Crystals</translation>
    </message>
    <message>
        <source>fs rozpětí</source>
        <translation>fs spread</translation>
    </message>
    <message>
        <source>Lm rozpětí</source>
        <translation>Lm spread</translation>
    </message>
    <message>
        <source>Šířka -6 dB</source>
        <translation>-6 dB bandwidth</translation>
    </message>
    <message>
        <source>Zvlnění</source>
        <translation>Ripple</translation>
    </message>
    <message>
        <source>Útlum</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Doladění trimry</source>
        <translation>Trimmer tuning</translation>
    </message>
    <message>
        <source>Každá sada postavená ze svých krystalů, s vlastními trimry; první řádek je vybraná sada. Doladění je největší posun oka trimrem.</source>
        <translation>Each set built of its own crystals, with trimmers of its own; the first row is the chosen set. The tuning is the largest shift of a mesh by its trimmer.</translation>
    </message>
    <message>
        <source>Střed pásma:</source>
        <translation>Band centre:</translation>
    </message>
    <message>
        <source>Šířka pásma -6 dB:</source>
        <translation>-6 dB bandwidth:</translation>
    </message>
    <message>
        <source>Zvlnění:</source>
        <translation>Ripple:</translation>
    </message>
    <message>
        <source>Vložný útlum:</source>
        <translation>Insertion loss:</translation>
    </message>
    <message>
        <source>Vybraná sada:</source>
        <translation>Chosen set:</translation>
    </message>
    <message>
        <source>Jak sady postaví jejich krystaly (první je vybraná):</source>
        <translation>What the sets build of their crystals (the first is chosen):</translation>
    </message>
    <message>
        <source>řádek %1 (%2)</source>
        <translation>row %1 (%2)</translation>
    </message>
    <message>
        <source>Čtení mimo obvyklé pořadí fs &lt; f30 &lt; f20: %1. Řádky zůstávají v dávce; zkontrolujte je.</source>
        <translation>Readings out of the usual order fs &lt; f30 &lt; f20: %1. The rows stay in the batch; check them.</translation>
    </message>
    <message>
        <source>úprava</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>přidání</source>
        <translation>add</translation>
    </message>
    <message>
        <source>smazání</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>vložení</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>Soubor %1 nelze otevřít: %2</source>
        <translation>File %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Soubor %1 nelze přečíst: %2</source>
        <translation>File %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Dávku krystalů ze souboru %1 nelze načíst, nic nebylo změněno. %2</source>
        <translation>The batch of crystals cannot be loaded from file %1, nothing was changed. %2</translation>
    </message>
    <message>
        <source>Soubor %1 má %2 krystalů, dávka v tabulce %3. Přidat je do dávky (krystal se stejným id nahradí ten v dávce), nebo jimi dávku nahradit?</source>
        <translation>File %1 has %2 crystals, the batch in the table %3. Add them to the batch (a crystal of the same id replaces the one in the batch), or replace the batch with them?</translation>
    </message>
    <message>
        <source>Přidat do dávky</source>
        <translation>Add to batch</translation>
    </message>
    <message>
        <source>Nahradit dávku</source>
        <translation>Replace batch</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>import</source>
        <translation>import</translation>
    </message>
    <message>
        <source>import měření VNA</source>
        <translation>VNA measurement import</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit: není navržen žádný filtr.</source>
        <translation>File %1 cannot be saved: no filter is designed.</translation>
    </message>
    <message>
        <source>Importovat CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>Data CSV (*.csv);;Všechny soubory (*)</source>
        <translation>CSV data (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Exportovat CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>krystaly.csv</source>
        <translation>crystals.csv</translation>
    </message>
    <message>
        <source>Dávka je prázdná: vložte do tabulky naměřené krystaly (Ctrl+V) nebo je importujte ze souboru CSV.</source>
        <translation>The batch is empty: paste measured crystals into the table (Ctrl+V) or import them from a CSV file.</translation>
    </message>
</context>
<context>
    <name>BatchTableModel</name>
    <message>
        <source>Čtení nejsou v obvyklém pořadí fs &lt; f30 &lt; f20: zkontrolujte je.</source>
        <translation>The readings are not in the usual order fs &lt; f30 &lt; f20: check them.</translation>
    </message>
</context>
<context>
    <name>EnvelopePlot</name>
    <message>
        <source>Přenos S21 sestavených filtrů</source>
        <translation>S21 of the built filters</translation>
    </message>
    <message>
        <source>5–95 % sestavení</source>
        <translation>5–95 % of builds</translation>
    </message>
    <message>
        <source>medián</source>
        <translation>median</translation>
    </message>
    <message>
        <source>návrh</source>
        <translation>design</translation>
    </message>
</context>
<context>
    <name>HistogramPlot</name>
    <message>
        <source>počet</source>
        <translation>count</translation>
    </message>
</context>
<context>
    <name>Tolerance</name>
    <message>
        <source>Rozbor tolerancí potřebuje filtr zakončený na obou stranách.</source>
        <translation>The tolerance analysis needs a filter terminated at both ends.</translation>
    </message>
    <message>
        <source>Rozbor tolerancí: rozsah kmitočtů je prázdný nebo má mimo 2 až 2001 bodů.</source>
        <translation>Tolerance analysis: the frequency range is empty or has other than 2 to 2001 points.</translation>
    </message>
    <message>
        <source>Počet sestavení musí být od 1 do 5000.</source>
        <translation>The number of builds must be from 1 to 5000.</translation>
    </message>
    <message>
        <source>Tolerance musí být nezáporné; tolerance kondenzátorů a Lm nejvýše 50 %.</source>
        <translation>Tolerances must not be negative; those of capacitors and Lm at most 50 %.</translation>
    </message>
    <message>
        <source>Cíl rozboru: šířka pásma musí být kladná a meze nezáporné.</source>
        <translation>Analysis target: the bandwidth must be positive and the limits not negative.</translation>
    </message>
    <message>
        <source>Rozbor tolerancí byl zrušen.</source>
        <translation>The tolerance analysis was cancelled.</translation>
    </message>
</context>
<context>
    <name>ToleranceInputs</name>
    <message>
        <source>rovnoměrné</source>
        <translation>uniform</translation>
    </message>
    <message>
        <source>normální (±tol. = 2σ)</source>
        <translation>normal (±tol. = 2σ)</translation>
    </message>
    <message>
        <source>Tolerance součástek</source>
        <translation>Part tolerances</translation>
    </message>
    <message>
        <source>Kondenzátory ±:</source>
        <translation>Capacitors ±:</translation>
    </message>
    <message>
        <source>Rozdělení:</source>
        <translation>Distribution:</translation>
    </message>
    <message>
        <source>fs krystalů, σ:</source>
        <translation>Crystal fs, σ:</translation>
    </message>
    <message>
        <source>Lm krystalů ±:</source>
        <translation>Crystal Lm ±:</translation>
    </message>
    <message>
        <source>C0 krystalů ±:</source>
        <translation>Crystal C0 ±:</translation>
    </message>
    <message>
        <source>Počet sestavení:</source>
        <translation>Number of builds:</translation>
    </message>
    <message>
        <source>Semínko náhody:</source>
        <translation>Random seed:</translation>
    </message>
    <message>
        <source>Dobrý filtr má</source>
        <translation>A good filter has</translation>
    </message>
    <message>
        <source>Šířku -6 dB v rozmezí B ±:</source>
        <translation>-6 dB bandwidth within B ±:</translation>
    </message>
    <message>
        <source>Zvlnění nejvýše:</source>
        <translation>Ripple at most:</translation>
    </message>
    <message>
        <source>Útlum nejvýše:</source>
        <translation>Loss at most:</translation>
    </message>
</context>
<context>
    <name>ToleranceSources</name>
    <message>
        <source>Není co analyzovat: zatím nebyl vypočten žádný filtr, nebo jej nelze simulovat. Zadejte hodnoty krystalu v hlavním okně a stiskněte „Výpočet filtru“.</source>
        <translation>Nothing to analyse: no filter has been calculated yet, or it cannot be simulated. Enter the crystal’s values in the main window and press “Calculate filter”.</translation>
    </message>
    <message>
        <source>Není co analyzovat: na kartě „Návrh“ není navržen žádný filtr. Upravte tam zadání.</source>
        <translation>Nothing to analyse: no filter is designed on the “Design” tab. Adjust the inputs there.</translation>
    </message>
    <message>
        <source>Není co analyzovat: z dávky na kartě „Krystaly“ zatím není sestaven žádný filtr. Vložte tam naměřené krystaly.</source>
        <translation>Nothing to analyse: no filter has been built yet from the batch on the “Crystals” tab. Paste the measured crystals there.</translation>
    </message>
</context>
<context>
    <name>ToleranceTab</name>
    <message>
        <source>Počítám sestavení filtru z náhodně vybraných součástek…</source>
        <translation>Computing builds of the filter from randomly drawn parts…</translation>
    </message>
    <message>
        <source>Výpočet byl zrušen. Spustíte jej znovu tlačítkem „Spočítat“ nebo změnou kteréhokoli vstupu.</source>
        <translation>The computation was cancelled. Start it again with the “Compute” button or by changing any input.</translation>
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
        <source>Karta, jejíž filtr se sestavuje z náhodně vybraných součástek</source>
        <translation>The tab whose filter is built of randomly drawn parts</translation>
    </message>
    <message>
        <source>Návrh z karty:</source>
        <translation>Design from tab:</translation>
    </message>
    <message>
        <source>%v z %m</source>
        <translation>%v of %m</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Spočítat</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Šířka pásma -6 dB</source>
        <translation>-6 dB bandwidth</translation>
    </message>
    <message>
        <source>Zvlnění</source>
        <translation>Ripple</translation>
    </message>
    <message>
        <source>návrh</source>
        <translation>design</translation>
    </message>
    <message>
        <source>Méně než p5 má 5 % sestavení, méně než p50 polovina, méně než p95 95 % sestavení.</source>
        <translation>5 % of the builds have less than p5, half less than p50, 95 % of the builds less than p95.</translation>
    </message>
    <message>
        <source>Součástka</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Co se mění</source>
        <translation>What varies</translation>
    </message>
    <message>
        <source>Rozptyl šířky</source>
        <translation>Bandwidth spread</translation>
    </message>
    <message>
        <source>Rozptyl středu</source>
        <translation>Centre spread</translation>
    </message>
    <message>
        <source>Údaje sestavených filtrů:</source>
        <translation>Figures of the built filters:</translation>
    </message>
    <message>
        <source>Co rozptyl způsobuje nejvíce:</source>
        <translation>What causes the spread most:</translation>
    </message>
    <message>
        <source>Filtr s přesnými hodnotami cíl splňuje.</source>
        <translation>The filter with exact values meets the target.</translation>
    </message>
    <message>
        <source>Cíl nesplňuje ani filtr s přesnými hodnotami: upravte návrh nebo cíl.</source>
        <translation>Not even the filter with exact values meets the target: adjust the design or the target.</translation>
    </message>
    <message>
        <source>Žádná součástka se nemění.</source>
        <translation>No part varies.</translation>
    </message>
</context>
<context>
    <name>ToleranceTexts</name>
    <message>
        <source>Výtěžnost %1</source>
        <translation>Yield %1</translation>
    </message>
    <message>
        <source>interval spolehlivosti 95 %: %1 až %2
%3 dobrých z %4 sestavení</source>
        <translation>95 % confidence interval: %1 to %2
%3 good of %4 builds</translation>
    </message>
    <message>
        <source>Šířka pásma -6 dB [kHz]</source>
        <translation>-6 dB bandwidth [kHz]</translation>
    </message>
    <message>
        <source>Zvlnění [dB]</source>
        <translation>Ripple [dB]</translation>
    </message>
    <message>
        <source>Střed pásma [kHz]</source>
        <translation>Band centre [kHz]</translation>
    </message>
    <message>
        <source>Vložný útlum [dB]</source>
        <translation>Insertion loss [dB]</translation>
    </message>
    <message>
        <source>kapacita</source>
        <translation>capacitance</translation>
    </message>
    <message>
        <source>sériová rezonance fs</source>
        <translation>series resonance fs</translation>
    </message>
    <message>
        <source>dynamická indukčnost Lm</source>
        <translation>motional inductance Lm</translation>
    </message>
    <message>
        <source>kapacita držáku C0</source>
        <translation>holder capacitance C0</translation>
    </message>
    <message>
        <source>%1: %2 rozptylu šířky pásma</source>
        <translation>%1: %2 of the bandwidth spread</translation>
    </message>
</context>
</TS>
