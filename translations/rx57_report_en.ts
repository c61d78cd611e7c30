<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>BandwidthWarning</name>
    <message>
        <source>varování: %1</source>
        <translation>warning: %1</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>--batch potřebuje název souboru CSV</source>
        <translation>--batch needs the name of a CSV file</translation>
    </message>
    <message>
        <source>--bandwidth potřebuje šířku pásma v kHz, větší než 0</source>
        <translation>--bandwidth needs the bandwidth in kHz, greater than 0</translation>
    </message>
    <message>
        <source>--delta-c potřebuje rozdíl zatěžovacích kapacit v pF, větší než 0</source>
        <translation>--delta-c needs the difference of the load capacitances in pF, greater than 0</translation>
    </message>
    <message>
        <source>--crystals musí být s --batch 2, 3, 4, 5, 6, 7, 8 nebo 10, s --type od 2 do 20</source>
        <translation>--crystals must be 2, 3, 4, 5, 6, 7, 8 or 10 with --batch, 2 to 20 with --type</translation>
    </message>
    <message>
        <source>--batch potřebuje --bandwidth B, šířku pásma v kHz</source>
        <translation>--batch needs --bandwidth B, the bandwidth in kHz</translation>
    </message>
    <message>
        <source>--crystals musí být s --batch a --type od 2 do 20</source>
        <translation>--crystals must be 2 to 20 with --batch and --type</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 funguje jen s --tolerance</source>
        <translation>%1 works only with --tolerance</translation>
    </message>
    <message>
        <source>%1 nelze použít s --tolerance</source>
        <translation>%1 cannot be used with --tolerance</translation>
    </message>
    <message>
        <source>--batch a --synthesize nelze použít spolu</source>
        <translation>--batch and --synthesize cannot be used together</translation>
    </message>
    <message>
        <source>%1 nelze použít s --batch</source>
        <translation>%1 cannot be used with --batch</translation>
    </message>
    <message>
        <source>%1 funguje jen s --batch</source>
        <translation>%1 works only with --batch</translation>
    </message>
    <message>
        <source>%1 funguje s --batch jen spolu s --type</source>
        <translation>%1 works with --batch only together with --type</translation>
    </message>
    <message>
        <source>%1 a %2 nelze použít spolu</source>
        <translation>%1 and %2 cannot be used together</translation>
    </message>
    <message>
        <source>%1, %2 a %3 nelze použít spolu</source>
        <translation>%1, %2 and %3 cannot be used together</translation>
    </message>
    <message>
        <source>%1, %2, %3 a %4 nelze použít spolu</source>
        <translation>%1, %2, %3 and %4 cannot be used together</translation>
    </message>
    <message>
        <source>--points funguje jen s --response nebo --spice</source>
        <translation>--points works only with --response or --spice</translation>
    </message>
    <message>
        <source>--span funguje jen s --response, --spice nebo --sheet</source>
        <translation>--span works only with --response, --spice or --sheet</translation>
    </message>
    <message>
        <source>--columns funguje jen s --response</source>
        <translation>--columns works only with --response</translation>
    </message>
    <message>
        <source>--match funguje jen s --response, --ladder, --spice, --sheet nebo --tolerance</source>
        <translation>--match works only with --response, --ladder, --spice, --sheet or --tolerance</translation>
    </message>
    <message>
        <source>%1 funguje jen s --response, --ladder, --spice, --sheet, --synthesize, --batch nebo --tolerance</source>
        <translation>%1 works only with --response, --ladder, --spice, --sheet, --synthesize, --batch or --tolerance</translation>
    </message>
    <message>
        <source>--variant nelze použít s --synthesize</source>
        <translation>--variant cannot be used with --synthesize</translation>
    </message>
    <message>
        <source>%1 funguje jen s --synthesize nebo --batch</source>
        <translation>%1 works only with --synthesize or --batch</translation>
    </message>
    <message>
        <source>--batch čte krystaly ze souboru a hodnoty FS F20 F30 B DELTAC nebere, zadáno: %1</source>
        <translation>--batch reads the crystals from the file and takes no values FS F20 F30 B DELTAC, given: %1</translation>
    </message>
    <message>
        <source>--sheet potřebuje název souboru PDF</source>
        <translation>--sheet needs the name of a PDF file</translation>
    </message>
    <message>
        <source>--crystals musí být 2, 3, 4, 5, 6, 7, 8 nebo 10</source>
        <translation>--crystals must be 2, 3, 4, 5, 6, 7, 8 or 10</translation>
    </message>
    <message>
        <source>%1 nebere žádnou hodnotu</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>neznámá volba %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>potřebuje pět hodnot FS F20 F30 B DELTAC, zadáno: %1</source>
        <translation>needs five values FS F20 F30 B DELTAC, given: %1</translation>
    </message>
</context>
<context>
    <name>CrystalOptions</name>
    <message>
        <source>--fixture-r potřebuje odpor přípravku v ohmech, větší než 0 a nejvýše 1000000</source>
        <translation>--fixture-r needs the resistance of the fixture in ohms, greater than 0 and at most 1000000</translation>
    </message>
    <message>
        <source>%1 nebere žádnou hodnotu</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 nelze použít s --crystal</source>
        <translation>%1 cannot be used with --crystal</translation>
    </message>
    <message>
        <source>--crystal potřebuje aspoň jeden soubor Touchstone (.s2p)</source>
        <translation>--crystal needs at least one Touchstone file (.s2p)</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>Soubor „%1“ nelze otevřít.</source>
        <translation>The file “%1” cannot be opened.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze přečíst.</source>
        <translation>The file “%1” cannot be read.</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>--lang musí být cs nebo en</source>
        <translation>--lang must be cs or en</translation>
    </message>
</context>
<context>
    <name>MeasuredOptions</name>
    <message>
        <source>%1 nelze použít s --diagnose ani s --compare</source>
        <translation>%1 cannot be used with --diagnose or --compare</translation>
    </message>
    <message>
        <source>--diagnose a --compare neberou další argumenty, navíc je zadáno „%1“</source>
        <translation>--diagnose and --compare take no further arguments, “%1” given besides</translation>
    </message>
    <message>
        <source>--values musí být exact, e24, e12 nebo e12pair</source>
        <translation>--values must be exact, e24, e12 or e12pair</translation>
    </message>
    <message>
        <source>%1 potřebuje název souboru CSV se zapojením návrhu</source>
        <translation>%1 needs the name of a CSV file with the design’s circuit</translation>
    </message>
    <message>
        <source>%1 potřebuje název souboru .s2p se změřeným průběhem</source>
        <translation>%1 needs the name of an .s2p file with the measured response</translation>
    </message>
    <message>
        <source>--diagnose a --compare nelze použít spolu ani opakovaně</source>
        <translation>--diagnose and --compare cannot be used together or twice</translation>
    </message>
    <message>
        <source>%1 potřebuje --design LADDER.csv, zapojení návrhu, podle kterého byl filtr postaven</source>
        <translation>%1 needs --design LADDER.csv, the circuit of the design the filter was built to</translation>
    </message>
    <message>
        <source>--values funguje jen s --diagnose</source>
        <translation>--values works only with --diagnose</translation>
    </message>
</context>
<context>
    <name>ModeOutput</name>
    <message>
        <source>Filtr nelze simulovat: některá hodnota návrhu není kladná (zkontrolujte pořadí frekvencí).</source>
        <translation>The filter cannot be simulated: a value of the design is not positive (check the order of the frequencies).</translation>
    </message>
</context>
<context>
    <name>ReportHelp</name>
    <message>
        <source>Usage: rx57-report [--crystals N] FS F20 F30 B DELTAC
       rx57-report --response [--crystals N] [--c0 PF] [--q Q]
                   [--values exact|e24|e12|e12pair] [--variant r|cg]
                   [--points N] [--span LO:HI] [--match Z0] [--columns LIST]
                   FS F20 F30 B DELTAC
       rx57-report --ladder [--match Z0] [--crystals N] [--c0 PF] [--q Q]
                   [--values V] [--variant r|cg] FS F20 F30 B DELTAC
       rx57-report --sheet FILE.pdf [--match Z0] [--crystals N] [--c0 PF] [--q Q]
                   [--values V] [--variant r|cg] [--span LO:HI] FS F20 F30 B DELTAC
       rx57-report --spice [--match Z0] [--crystals N] [--c0 PF] [--q Q]
                   [--values V] [--variant r|cg] [--points N] [--span LO:HI]
                   FS F20 F30 B DELTAC
       rx57-report --synthesize [--type T]
                   [--ripple DB] [--edge 3|6] [--crystals N] [--c0 PF] [--q Q]
                   [--values V] [--ladder | --response [--points N]
                   [--span LO:HI] [--match Z0] [--columns LIST] | --spice
                   [--match Z0] [--points N] [--span LO:HI] | --sheet FILE.pdf
                   [--match Z0] [--span LO:HI]] FS F20 F30 B DELTAC
       rx57-report --batch FILE.csv --bandwidth B [--delta-c PF] [--crystals N]
                   [--type T [--ripple DB] [--edge 3|6]] [--c0 PF] [--q Q]
                   [--values V] [--ladder | --response [--points N]
                   [--span LO:HI] [--columns LIST]]
       rx57-report --tolerance [--trials N] [--seed S] [--tol-c PCT]
                   [--dist uniform|normal] [--sigma-fs HZ] [--tol-lm PCT]
                   [--tol-c0 PF] [--target-bw PCT] [--target-ripple DB]
                   [--target-loss DB] [--envelope] and a design: FS F20 F30
                   B DELTAC with --response&apos;s options, or --synthesize ...,
                   or --batch ...
       rx57-report --crystal FILE.s2p... [--fixture-r OHMS] [--as-batch]
       rx57-report --diagnose MEASURED.s2p --design LADDER.csv [--values V]
       rx57-report --compare MEASURED.s2p --design LADDER.csv
       rx57-report --help | --version
</source>
        <translation>Usage: rx57-report [--crystals N] FS F20 F30 B DELTAC
       rx57-report --response [--crystals N] [--c0 PF] [--q Q]
                   [--values exact|e24|e12|e12pair] [--variant r|cg]
                   [--points N] [--span LO:HI] [--match Z0] [--columns LIST]
                   FS F20 F30 B DELTAC
       rx57-report --ladder [--match Z0] [--crystals N] [--c0 PF] [--q Q]
                   [--values V] [--variant r|cg] FS F20 F30 B DELTAC
       rx57-report --sheet FILE.pdf [--match Z0] [--crystals N] [--c0 PF] [--q Q]
                   [--values V] [--variant r|cg] [--span LO:HI] FS F20 F30 B DELTAC
       rx57-report --spice [--match Z0] [--crystals N] [--c0 PF] [--q Q]
                   [--values V] [--variant r|cg] [--points N] [--span LO:HI]
                   FS F20 F30 B DELTAC
       rx57-report --synthesize [--type T]
                   [--ripple DB] [--edge 3|6] [--crystals N] [--c0 PF] [--q Q]
                   [--values V] [--ladder | --response [--points N]
                   [--span LO:HI] [--match Z0] [--columns LIST] | --spice
                   [--match Z0] [--points N] [--span LO:HI] | --sheet FILE.pdf
                   [--match Z0] [--span LO:HI]] FS F20 F30 B DELTAC
       rx57-report --batch FILE.csv --bandwidth B [--delta-c PF] [--crystals N]
                   [--type T [--ripple DB] [--edge 3|6]] [--c0 PF] [--q Q]
                   [--values V] [--ladder | --response [--points N]
                   [--span LO:HI] [--columns LIST]]
       rx57-report --tolerance [--trials N] [--seed S] [--tol-c PCT]
                   [--dist uniform|normal] [--sigma-fs HZ] [--tol-lm PCT]
                   [--tol-c0 PF] [--target-bw PCT] [--target-ripple DB]
                   [--target-loss DB] [--envelope] and a design: FS F20 F30
                   B DELTAC with --response&apos;s options, or --synthesize ...,
                   or --batch ...
       rx57-report --crystal FILE.s2p... [--fixture-r OHMS] [--as-batch]
       rx57-report --diagnose MEASURED.s2p --design LADDER.csv [--values V]
       rx57-report --compare MEASURED.s2p --design LADDER.csv
       rx57-report --help | --version
</translation>
    </message>
    <message>
        <source>Designs a quartz-crystal ladder filter from three oscillator readings of
one crystal and prints the capacitors and terminations of the filter.
</source>
        <translation>Designs a quartz-crystal ladder filter from three oscillator readings of
one crystal and prints the capacitors and terminations of the filter.
</translation>
    </message>
    <message>
        <source>  FS      series resonance, kHz
  F20     frequency with the 20 pF load, kHz
  F30     frequency with the 30 pF load, kHz
  B       bandwidth at -6 dB, kHz
  DELTAC  difference of the two load capacitances, pF
  --crystals N  2, 3, 4, 5, 6, 7, 8 or 10 crystals (default 5)
</source>
        <translation>  FS      series resonance, kHz
  F20     frequency with the 20 pF load, kHz
  F30     frequency with the 30 pF load, kHz
  B       bandwidth at -6 dB, kHz
  DELTAC  difference of the two load capacitances, pF
  --crystals N  2, 3, 4, 5, 6, 7, 8 or 10 crystals (default 5)
</translation>
    </message>
    <message>
        <source>The texts are taken exactly as typed, blanks included; &quot;.&quot; is the decimal
separator. Put -- before a text that begins with --.
</source>
        <translation>The texts are taken exactly as typed, blanks included; &quot;.&quot; is the decimal
separator. Put -- before a text that begins with --.
</translation>
    </message>
    <message>
        <source>--lang cs|en chooses the language of the messages and the reports, Czech or
English; by default the desktop&apos;s (Czech where it names none). It counts
anywhere before --. CSV, netlists and the files written are the same in both.
</source>
        <translation>--lang cs|en chooses the language of the messages and the reports, Czech or
English; by default the desktop&apos;s (Czech where it names none). It counts
anywhere before --. CSV, netlists and the files written are the same in both.
</translation>
    </message>
    <message>
        <source>--response prints the simulated transmission of the filter instead of the
report: a CSV line &quot;offset_hz,s21_db&quot;, then one line per point, the offset
from FS in Hz and S21 in dB, each the shortest number that reads back as
the computed double (&quot;.&quot; as the separator, an exponent where shorter).
  --c0 PF       holder capacitance of each crystal, pF (default 4)
  --q Q         unloaded Q of each crystal (default 100000)
  --values V    capacitors as computed (exact, the default), the nearest
                E24 or E12 value, or the best pair of E12 values in parallel
  --variant T   r: R at both ends (default); cg: CG to ground and RG
  --points N    number of points, 2 to 1000000 (default 1001)
  --span LO:HI  offsets from FS in kHz, LO below HI (default three of the
                filter&apos;s -6 dB bandwidths each side of its centre)
  --columns L   a comma list of frequency_hz, offset_hz, s21_db, phase_deg
                (of S21, degrees), group_delay_s and s11_db (dB), each once:
                the header and the columns in that order
  --match Z0    as with --spice: the curve of the matched filter
Options take their value as &quot;--q 5000&quot; or &quot;--q=5000&quot;.
</source>
        <translation>--response prints the simulated transmission of the filter instead of the
report: a CSV line &quot;offset_hz,s21_db&quot;, then one line per point, the offset
from FS in Hz and S21 in dB, each the shortest number that reads back as
the computed double (&quot;.&quot; as the separator, an exponent where shorter).
  --c0 PF       holder capacitance of each crystal, pF (default 4)
  --q Q         unloaded Q of each crystal (default 100000)
  --values V    capacitors as computed (exact, the default), the nearest
                E24 or E12 value, or the best pair of E12 values in parallel
  --variant T   r: R at both ends (default); cg: CG to ground and RG
  --points N    number of points, 2 to 1000000 (default 1001)
  --span LO:HI  offsets from FS in kHz, LO below HI (default three of the
                filter&apos;s -6 dB bandwidths each side of its centre)
  --columns L   a comma list of frequency_hz, offset_hz, s21_db, phase_deg
                (of S21, degrees), group_delay_s and s11_db (dB), each once:
                the header and the columns in that order
  --match Z0    as with --spice: the curve of the matched filter
Options take their value as &quot;--q 5000&quot; or &quot;--q=5000&quot;.
</translation>
    </message>
    <message>
        <source>--ladder prints the filter as a CSV of its elements from input to output:
&quot;element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm&quot;, then one line per
element (termination, series_c, shunt_c, crystal, series_l, shunt_l), the
cells that do not apply empty; the crystal&apos;s rm_ohm is 2 pi FS Lm / Q.
With --match Z0 the matching sections&apos; rows come first and last, inside
terminations of Z0.
</source>
        <translation>--ladder prints the filter as a CSV of its elements from input to output:
&quot;element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm&quot;, then one line per
element (termination, series_c, shunt_c, crystal, series_l, shunt_l), the
cells that do not apply empty; the crystal&apos;s rm_ohm is 2 pi FS Lm / Q.
With --match Z0 the matching sections&apos; rows come first and last, inside
terminations of Z0.
</translation>
    </message>
    <message>
        <source>--sheet FILE.pdf writes the one-page design sheet the workbench saves
with &quot;Uložit PDF…&quot; and prints nothing; it needs no display.
</source>
        <translation>--sheet FILE.pdf writes the one-page design sheet the workbench saves
with &quot;Save PDF…&quot; and prints nothing; it needs no display.
</translation>
    </message>
    <message>
        <source>--spice prints the filter as a SPICE netlist instead of the report: the
crystals as subcircuits (Lm, Cm, Rm, C0), the capacitors, the source and
the load, an .ac card for the sweep of --points and --span and a .print
card, so that &quot;ngspice -b FILE&quot; prints S21 in dB (in LTspice plot V(out)).
  --match Z0    match both ends to Z0 ohms at the filter&apos;s centre with a
                low-pass L-section each (inductors of Q 100, E12 values
                with --values other than exact)
</source>
        <translation>--spice prints the filter as a SPICE netlist instead of the report: the
crystals as subcircuits (Lm, Cm, Rm, C0), the capacitors, the source and
the load, an .ac card for the sweep of --points and --span and a .print
card, so that &quot;ngspice -b FILE&quot; prints S21 in dB (in LTspice plot V(out)).
  --match Z0    match both ends to Z0 ohms at the filter&apos;s centre with a
                low-pass L-section each (inductors of Q 100, E12 values
                with --values other than exact)
</translation>
    </message>
    <message>
        <source>--synthesize designs a new filter for the measured crystal (its FS and Lm
from the report&apos;s calculation, C0 and Q as given) with B as the bandwidth
at the chosen edge, and prints its report in Czech; with --ladder its
ladder CSV, with --response its simulated curve (offsets from FS; by
default three of its -6 dB bandwidths each side of its centre, which
lies above FS, as &quot;Návrh&quot; plots it), with --spice its netlist (the same
default sweep).
  --type T      chebyshev (default), butterworth, bessel; tables: the
                table design of that size corrected for C0 and Q; cohn:
                every capacitor one value, no series capacitors;
                qer: every inner capacitor one value, the end
                sections chosen for less ripple than cohn (3 to 10)
                gaussian, gaussian-6db, gaussian-12db: little ringing
                for CW (Gaussian, or Gaussian to -6/-12 dB and steeper
                below); linear-phase-0.05, linear-phase-0.5: flat delay
                for data, phase within 0.05 or 0.5 degrees of linear
  --ripple DB   passband ripple of chebyshev, 0.01 to 3 (default 0.1)
  --edge E      B is the bandwidth at -3 or -6 dB (default 6)
  --crystals N  2 to 20 (default 5); with tables 2, 3, 4, 5, 6, 7, 8 or 10
--values applies to the synthesized capacitors; --variant does not apply.
</source>
        <translation>--synthesize designs a new filter for the measured crystal (its FS and Lm
from the report&apos;s calculation, C0 and Q as given) with B as the bandwidth
at the chosen edge, and prints its report; with --ladder its
ladder CSV, with --response its simulated curve (offsets from FS; by
default three of its -6 dB bandwidths each side of its centre, which
lies above FS, as &quot;Design&quot; plots it), with --spice its netlist (the same
default sweep).
  --type T      chebyshev (default), butterworth, bessel; tables: the
                table design of that size corrected for C0 and Q; cohn:
                every capacitor one value, no series capacitors;
                qer: every inner capacitor one value, the end
                sections chosen for less ripple than cohn (3 to 10)
                gaussian, gaussian-6db, gaussian-12db: little ringing
                for CW (Gaussian, or Gaussian to -6/-12 dB and steeper
                below); linear-phase-0.05, linear-phase-0.5: flat delay
                for data, phase within 0.05 or 0.5 degrees of linear
  --ripple DB   passband ripple of chebyshev, 0.01 to 3 (default 0.1)
  --edge E      B is the bandwidth at -3 or -6 dB (default 6)
  --crystals N  2 to 20 (default 5); with tables 2, 3, 4, 5, 6, 7, 8 or 10
--values applies to the synthesized capacitors; --variant does not apply.
</translation>
    </message>
    <message>
        <source>--batch FILE.csv chooses the crystals of a filter from a measured batch:
each candidate set is built with its own capacitors and trims, and the set
whose filter comes out as designed with the smallest trims is chosen. It
prints, in Czech, the chosen set and what it builds beside the ideal of
identical crystals, where each crystal goes and the trim in series with it
(&quot;bez trimru&quot; where none), and the next-best sets with what each builds.
The file has a header row (id and fs_khz, then f20_khz and f30_khz or lm_h;
c0_pf, rm_ohm and q optional), &quot;,&quot; or &quot;;&quot; between fields, and with &quot;;&quot;
&quot;,&quot; may be the decimal separator. No field texts are taken.
  --bandwidth B  bandwidth in kHz (at -6 dB for the table design)
  --delta-c PF   load difference of the readings, pF (default 10)
  --crystals N   2, 3, 4, 5, 6, 7, 8 or 10 (default 5): the table design of
                 that size; with --type, a synthesized filter of 2 to 20
  --c0, --q      for the crystals whose own columns are empty
  --type, --ripple, --edge as with --synthesize; --values as above.
With --ladder the built filter&apos;s ladder CSV (each crystal with its own
values, named by its id; the trims are series_c rows CT1... just before
their crystal); with --response its curve, offsets from the chosen set&apos;s
average fs, by default three -6 dB bandwidths of the ideal filter each
side of its centre.
</source>
        <translation>--batch FILE.csv chooses the crystals of a filter from a measured batch:
each candidate set is built with its own capacitors and trims, and the set
whose filter comes out as designed with the smallest trims is chosen. It
prints the chosen set and what it builds beside the ideal of
identical crystals, where each crystal goes and the trim in series with it
(or that it needs none), and the next-best sets with what each builds.
The file has a header row (id and fs_khz, then f20_khz and f30_khz or lm_h;
c0_pf, rm_ohm and q optional), &quot;,&quot; or &quot;;&quot; between fields, and with &quot;;&quot;
&quot;,&quot; may be the decimal separator. No field texts are taken.
  --bandwidth B  bandwidth in kHz (at -6 dB for the table design)
  --delta-c PF   load difference of the readings, pF (default 10)
  --crystals N   2, 3, 4, 5, 6, 7, 8 or 10 (default 5): the table design of
                 that size; with --type, a synthesized filter of 2 to 20
  --c0, --q      for the crystals whose own columns are empty
  --type, --ripple, --edge as with --synthesize; --values as above.
With --ladder the built filter&apos;s ladder CSV (each crystal with its own
values, named by its id; the trims are series_c rows CT1... just before
their crystal); with --response its curve, offsets from the chosen set&apos;s
average fs, by default three -6 dB bandwidths of the ideal filter each
side of its centre.
</translation>
    </message>
    <message>
        <source>--tolerance prints, instead of the design, how it turns out when built:
the circuit --response simulates (with --synthesize or --batch that
filter&apos;s) built again and again of parts drawn within their tolerances,
each build simulated and measured. The CSV &quot;figure,p5,p50,p95&quot; has the
rows bw6_hz (the -6 dB bandwidth), ripple_db, centre_hz (absolute) and
loss_db with their 5th, 50th and 95th percentile over the builds (empty
where no build had a passband), then &quot;yield,LOW,VALUE,HIGH&quot;: the share of
builds that meet the target, between the ends of its 95 % interval.
  --trials N          builds, 1 to 5000 (default 1000)
  --seed S            of the draw (default 57): the same seed, the same output
  --tol-c PCT         +- of every capacitor, 0 to 50 % (default 5)
  --dist D            uniform (default) or normal with the +- as 2 sigma
  --sigma-fs HZ       standard deviation of each crystal&apos;s fs (default 20)
  --tol-lm PCT        +- of each crystal&apos;s Lm, 0 to 50 % (default 0)
  --tol-c0 PF         +- of each crystal&apos;s C0, pF (default 0.5)
  --target-bw PCT     -6 dB bandwidth within +- this % of B (default 5)
  --target-ripple DB  ripple at most (default 1.5)
  --target-loss DB    insertion loss at most (default 6)
  --envelope          &quot;offset_hz,p5_db,p50_db,p95_db&quot; instead: S21&apos;s
                      percentiles at each point of the sweep, the offsets
                      from the frequency --response takes them from
The design&apos;s options apply, --match too. The target is read at -6 dB: with
--edge 3 it is the -6 dB bandwidth the design itself has. --response,
--ladder, --spice, --sheet, --points, --span and --columns do not apply.
</source>
        <translation>--tolerance prints, instead of the design, how it turns out when built:
the circuit --response simulates (with --synthesize or --batch that
filter&apos;s) built again and again of parts drawn within their tolerances,
each build simulated and measured. The CSV &quot;figure,p5,p50,p95&quot; has the
rows bw6_hz (the -6 dB bandwidth), ripple_db, centre_hz (absolute) and
loss_db with their 5th, 50th and 95th percentile over the builds (empty
where no build had a passband), then &quot;yield,LOW,VALUE,HIGH&quot;: the share of
builds that meet the target, between the ends of its 95 % interval.
  --trials N          builds, 1 to 5000 (default 1000)
  --seed S            of the draw (default 57): the same seed, the same output
  --tol-c PCT         +- of every capacitor, 0 to 50 % (default 5)
  --dist D            uniform (default) or normal with the +- as 2 sigma
  --sigma-fs HZ       standard deviation of each crystal&apos;s fs (default 20)
  --tol-lm PCT        +- of each crystal&apos;s Lm, 0 to 50 % (default 0)
  --tol-c0 PF         +- of each crystal&apos;s C0, pF (default 0.5)
  --target-bw PCT     -6 dB bandwidth within +- this % of B (default 5)
  --target-ripple DB  ripple at most (default 1.5)
  --target-loss DB    insertion loss at most (default 6)
  --envelope          &quot;offset_hz,p5_db,p50_db,p95_db&quot; instead: S21&apos;s
                      percentiles at each point of the sweep, the offsets
                      from the frequency --response takes them from
The design&apos;s options apply, --match too. The target is read at -6 dB: with
--edge 3 it is the -6 dB bandwidth the design itself has. --response,
--ladder, --spice, --sheet, --points, --span and --columns do not apply.
</translation>
    </message>
    <message>
        <source>--crystal FILE.s2p... fits each crystal&apos;s equivalent circuit to its sweep
on a network analyser (S21 through the crystal in series between the
ports, normalised to the fixture&apos;s through; a Touchstone file of version
1 or 2) and prints the CSV &quot;id,fs_hz,fp_hz,lm_h,cm_ff,rm_ohm,c0_pf,q,
rms_db&quot;, one row per file in the order given, the id the file&apos;s name
without its extension: fs the motional resonance, Lm, Cm, Rm, C0 (pF),
fp, the unloaded Q and the RMS difference of the fitted curve in dB.
fp_hz and c0_pf are empty where the sweep does not tell C0 within 10 %
(it should reach past fp); that and other doubts about a measurement
are warned of on standard error, naming the file.
  --fixture-r OHMS  the resistance each side of the crystal presents
                    (default 50; 12.5 for the usual pad or transformer)
  --as-batch        the crystals as the batch CSV of &quot;Krystaly&quot; instead,
                    for --batch: id,fs_khz,f20_khz,f30_khz,lm_h,c0_pf,
                    rm_ohm,q with f20_khz and f30_khz empty
A file that cannot be read or fitted is named with its reason (and line)
on standard error, and nothing is printed: exit status 1.
</source>
        <translation>--crystal FILE.s2p... fits each crystal&apos;s equivalent circuit to its sweep
on a network analyser (S21 through the crystal in series between the
ports, normalised to the fixture&apos;s through; a Touchstone file of version
1 or 2) and prints the CSV &quot;id,fs_hz,fp_hz,lm_h,cm_ff,rm_ohm,c0_pf,q,
rms_db&quot;, one row per file in the order given, the id the file&apos;s name
without its extension: fs the motional resonance, Lm, Cm, Rm, C0 (pF),
fp, the unloaded Q and the RMS difference of the fitted curve in dB.
fp_hz and c0_pf are empty where the sweep does not tell C0 within 10 %
(it should reach past fp); that and other doubts about a measurement
are warned of on standard error, naming the file.
  --fixture-r OHMS  the resistance each side of the crystal presents
                    (default 50; 12.5 for the usual pad or transformer)
  --as-batch        the crystals as the batch CSV of &quot;Crystals&quot; instead,
                    for --batch: id,fs_khz,f20_khz,f30_khz,lm_h,c0_pf,
                    rm_ohm,q with f20_khz and f30_khz empty
A file that cannot be read or fitted is named with its reason (and line)
on standard error, and nothing is printed: exit status 1.
</translation>
    </message>
    <message>
        <source>--diagnose MEASURED.s2p --design LADDER.csv fits the built filter to its
sweep on a network analyser (S21, and S11 where measured, referred to the
design&apos;s terminations): the design of the ladder CSV (as --ladder prints
it and &quot;Uložit zapojení…&quot; saves it) with each shunt capacitor, each
mesh&apos;s tuning (as its crystal&apos;s fs) and the crystals&apos; common Q free. It
prints &quot;name,quantity,designed,estimated,change_pct,significant&quot;, one row
per part, the most significant first: quantity c_pf, fs_hz, or q for the
crystals&apos; Q (named Q); significant is yes where the change is beyond what
the sweep&apos;s noise allows and large enough to matter.
  --values V  exact, e24, e12 or e12pair (default): the capacitors to solder
--compare MEASURED.s2p --design LADDER.csv prints &quot;figure,designed,measured&quot;
with the rows centre_hz, bw3_hz, bw6_hz, bw60_hz, ripple_db, loss_db,
shape_factor, return_loss_db and return_loss_band_db, all read on the
sweep&apos;s frequencies; a cell is empty where the sweep does not show the
figure. return_loss_db is the worst over the design&apos;s passband proper:
from the lowest to the highest frequency where the design&apos;s S21 lies
within its ripple of its peak, or within 1 dB of it for a curve whose
ripple is below 0.01 dB; return_loss_band_db is that depth, the same in
both columns. Both exit with 1 for a file that cannot be read (the file
and line on standard error) and 3 when the sweep is not of the design.
</source>
        <translation>--diagnose MEASURED.s2p --design LADDER.csv fits the built filter to its
sweep on a network analyser (S21, and S11 where measured, referred to the
design&apos;s terminations): the design of the ladder CSV (as --ladder prints
it and &quot;Save circuit…&quot; saves it) with each shunt capacitor, each
mesh&apos;s tuning (as its crystal&apos;s fs) and the crystals&apos; common Q free. It
prints &quot;name,quantity,designed,estimated,change_pct,significant&quot;, one row
per part, the most significant first: quantity c_pf, fs_hz, or q for the
crystals&apos; Q (named Q); significant is yes where the change is beyond what
the sweep&apos;s noise allows and large enough to matter.
  --values V  exact, e24, e12 or e12pair (default): the capacitors to solder
--compare MEASURED.s2p --design LADDER.csv prints &quot;figure,designed,measured&quot;
with the rows centre_hz, bw3_hz, bw6_hz, bw60_hz, ripple_db, loss_db,
shape_factor, return_loss_db and return_loss_band_db, all read on the
sweep&apos;s frequencies; a cell is empty where the sweep does not show the
figure. return_loss_db is the worst over the design&apos;s passband proper:
from the lowest to the highest frequency where the design&apos;s S21 lies
within its ripple of its peak, or within 1 dB of it for a curve whose
ripple is below 0.01 dB; return_loss_band_db is that depth, the same in
both columns. Both exit with 1 for a file that cannot be read (the file
and line on standard error) and 3 when the sweep is not of the design.
</translation>
    </message>
    <message>
        <source>Exit status: 0 report or curve printed (a report of a filter that cannot be
built, a value of it not positive, also warns on standard error); 1 input
rejected (the notice is on standard error), or the --sheet file could
not be written (the reason on standard error); 2 wrong usage: an unknown
option, a value missing or out of its range, options that do not go
together (one line naming the option on standard error); 3 arithmetic
error (the report so far is printed), or with --response, --ladder or
--spice a design that cannot be simulated (a value of it is not positive,
as swapped frequencies give; the reason is on standard error), or with
--synthesize a filter that cannot exist (the reason is on standard error);
with --batch 1 is a file that cannot be read or is not a batch (the line
and column on standard error) and 3 a batch no such filter can be built of;
4 the output could not be written.
</source>
        <translation>Exit status: 0 report or curve printed (a report of a filter that cannot be
built, a value of it not positive, also warns on standard error); 1 input
rejected (the notice is on standard error), or the --sheet file could
not be written (the reason on standard error); 2 wrong usage: an unknown
option, a value missing or out of its range, options that do not go
together (one line naming the option on standard error); 3 arithmetic
error (the report so far is printed), or with --response, --ladder or
--spice a design that cannot be simulated (a value of it is not positive,
as swapped frequencies give; the reason is on standard error), or with
--synthesize a filter that cannot exist (the reason is on standard error);
with --batch 1 is a file that cannot be read or is not a batch (the line
and column on standard error) and 3 a batch no such filter can be built of;
4 the output could not be written.
</translation>
    </message>
</context>
<context>
    <name>ReportMain</name>
    <message>
        <source>výstup nelze zapsat</source>
        <translation>the output cannot be written</translation>
    </message>
    <message>
        <source>Více v rx57-report --help</source>
        <translation>See rx57-report --help</translation>
    </message>
</context>
<context>
    <name>ResponseOptions</name>
    <message>
        <source>--columns potřebuje seznam sloupců oddělených čárkou: %1</source>
        <translation>--columns needs a comma-separated list of columns: %1</translation>
    </message>
    <message>
        <source>--columns má prázdný název sloupce</source>
        <translation>--columns has an empty column name</translation>
    </message>
    <message>
        <source>--columns: neznámý sloupec %1 (%2)</source>
        <translation>--columns: unknown column %1 (%2)</translation>
    </message>
    <message>
        <source>--columns uvádí %1 dvakrát</source>
        <translation>--columns names %1 twice</translation>
    </message>
    <message>
        <source>--c0 potřebuje kapacitu držáku krystalu v pF, 0 nebo více</source>
        <translation>--c0 needs the holder capacitance of the crystal in pF, 0 or more</translation>
    </message>
    <message>
        <source>--q potřebuje činitel jakosti krystalu, větší než 0</source>
        <translation>--q needs the quality factor of the crystal, greater than 0</translation>
    </message>
    <message>
        <source>--values musí být exact, e24, e12 nebo e12pair</source>
        <translation>--values must be exact, e24, e12 or e12pair</translation>
    </message>
    <message>
        <source>--variant musí být r nebo cg</source>
        <translation>--variant must be r or cg</translation>
    </message>
    <message>
        <source>--points musí být celé číslo od 2 do %1</source>
        <translation>--points must be a whole number from 2 to %1</translation>
    </message>
    <message>
        <source>--span potřebuje LO:HI, odchylky od FS v kHz, LO menší než HI</source>
        <translation>--span needs LO:HI, offsets from FS in kHz, LO less than HI</translation>
    </message>
    <message>
        <source>--match potřebuje impedanci soustavy v ohmech, větší než 0</source>
        <translation>--match needs the system impedance in ohms, greater than 0</translation>
    </message>
</context>
<context>
    <name>SynthesisOptions</name>
    <message>
        <source>--type musí být %1 nebo %2</source>
        <translation>--type must be %1 or %2</translation>
    </message>
    <message>
        <source>--ripple potřebuje zvlnění v propustném pásmu v dB, od 0.01 do 3</source>
        <translation>--ripple needs the passband ripple in dB, from 0.01 to 3</translation>
    </message>
    <message>
        <source>--edge musí být 3 nebo 6</source>
        <translation>--edge must be 3 or 6</translation>
    </message>
    <message>
        <source>--crystals musí být s --synthesize od 2 do 20</source>
        <translation>--crystals must be 2 to 20 with --synthesize</translation>
    </message>
    <message>
        <source>--ripple funguje jen s --type chebyshev</source>
        <translation>--ripple works only with --type chebyshev</translation>
    </message>
    <message>
        <source>--crystals musí být s --type tables 2, 3, 4, 5, 6, 7, 8 nebo 10</source>
        <translation>--crystals must be 2, 3, 4, 5, 6, 7, 8 or 10 with --type tables</translation>
    </message>
</context>
<context>
    <name>ToleranceOptions</name>
    <message>
        <source>--trials musí být celé číslo od 1 do %1</source>
        <translation>--trials must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>--seed musí být celé číslo, 0 nebo více</source>
        <translation>--seed must be a whole number, 0 or more</translation>
    </message>
    <message>
        <source>--dist musí být uniform nebo normal</source>
        <translation>--dist must be uniform or normal</translation>
    </message>
    <message>
        <source>%1 potřebuje toleranci kondenzátorů v %, od 0 do %2</source>
        <translation>%1 needs the tolerance of the capacitors in %, from 0 to %2</translation>
    </message>
    <message>
        <source>%1 potřebuje směrodatnou odchylku fs krystalů v Hz, 0 nebo více</source>
        <translation>%1 needs the standard deviation of the crystals’ fs in Hz, 0 or more</translation>
    </message>
    <message>
        <source>%1 potřebuje toleranci Lm krystalů v %, od 0 do %2</source>
        <translation>%1 needs the tolerance of the crystals’ Lm in %, from 0 to %2</translation>
    </message>
    <message>
        <source>%1 potřebuje toleranci C0 krystalů v pF, 0 nebo více</source>
        <translation>%1 needs the tolerance of the crystals’ C0 in pF, 0 or more</translation>
    </message>
    <message>
        <source>%1 potřebuje povolenou odchylku šířky pásma v %, 0 nebo více</source>
        <translation>%1 needs the allowed deviation of the bandwidth in %, 0 or more</translation>
    </message>
    <message>
        <source>%1 potřebuje největší zvlnění v dB, 0 nebo více</source>
        <translation>%1 needs the largest ripple in dB, 0 or more</translation>
    </message>
    <message>
        <source>%1 potřebuje největší vložný útlum v dB, 0 nebo více</source>
        <translation>%1 needs the largest insertion loss in dB, 0 or more</translation>
    </message>
</context>
</TS>
