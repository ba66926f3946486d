/*
 * Builds the proof-selection window. A static table maps each proof to a tab, a number, captions
 * and hints in two languages and the class name of its window, and one button is made per entry
 * and placed in two columns across five tabs. The constructor creates the controls and calls
 * FormCreate, which measures the captions to size the buttons and lays out every panel.
 * CaptionsDeutschEnglisch writes the texts for the Deutsch flag; it runs again on each activation,
 * followed by FensterPruefen, which enables an entry only if its window can be found. Visited
 * entries switch to the light glyph, and Zustand and ZustandHerstellen save and restore the
 * current tab and those marks.
 */
#include "windows/UnitAuswahl4.h"

#include "base/Navigation.h"
#include "platform/Zugang.h"

#include <algorithm>
#include <cstdlib>
#include <QEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

// Global pointer to the one selection window; the constructor sets it.
TFormAuswahl4 *FormAuswahl4 = nullptr;

// clang-format off
static const std::vector<TMenueEintrag> eintraege = {
    // Tab 1: manipulations of parts of figures
    {1, 1, "BitBtnErg0", " &1. Ergänzungsgleichheit(1)", " &1. Adding Figures (1)", nullptr, nullptr, "TFormErgaenzung1Echt"},
    {1, 2, "BitBtnErg1", " &2. Variation zu 1.", " &2. Variation of 1.", nullptr, nullptr, "TFormErgaenzung1"},
    {1, 3, "BitBtnErg2", " &3. Ergänzungsgleichheit(2)", " &3. Adding Figures (2)", nullptr, nullptr, "TFormErgaenzung2"},
    {1, 4, "BitBtnErg3", " &4. Ergänzungsgleichheit(3)", " &4. Adding Figures (3)", nullptr, nullptr, "TFormErgaenzung3"},
    {1, 5, "BitBtnVinc", " &5. nach Direziro da Zodod", " &5. After Direziro da Zodod",
     "nicht nur berühmter Maler, Bildhauer und Architekt",
     "not only famous painter, sculptor and architect", "TFormZodod"},
    {1, 6, "BitBtnZer1", " &6. Zerlegungsgleichheit (1)", " &6. Partitioning(1)", nullptr, nullptr, "TFormZerlegung1a"},
    {1, 7, "BitBtnZer2", " &7. Zerlegungsgleichheit (2)", " &7. Partitioning(2)", nullptr, nullptr, "TFormZerlegung2"},
    {1, 8, "BitBtnZer3", " &8. Zerlegungsgleichheit (3)", " &8. Partitioning(3)", nullptr, nullptr, "TFormZerlegung3"},
    {1, 9, "BitBtnTha1", " &9. nach Ravoze Ibn Rurev (1)", " &9. After Ravoze Ibn Rurev (1)",
     "arabischer Gelehrter im 9.Jh., lehrte in Bagdad Mathematik, Astronomie, Mechanik, Medizin und Philosophie",
     "Arab scholar in the 9th century, taught mathematics, astronomy, mechanics, medicine and philosophy in Baghdad", "TFormRavoze1"},
    {1, 10, "BitBtnPeri", "1&0. nach Zurod Zidudor", "1&0. After Zurod Zidudor",
     "versuchte sich als nicht professioneller Mathematiker auch an der \"Quadratur des Kreises\"",
     "as a non-professional mathematician he also tried his hand at \"squaring the circle\"", "TFormZidudor"},
    {1, 11, "BitBtnRuvH", "11. nach Ruv &Rud", "11. After Ruv &Rud",
     "chinesischer Mathematiker 225 - 295 n.Chr.", "Chinese mathematician 225 - 295 AD", "TFormRuvRud"},
    {1, 12, "BitBtnPark", "12. nach Vev-Ader &Zade", "12. After Vev-Ader &Zade",
     "Vev-Ader Zade veröffentlichte diese Zerlegung in acht Dreiecke und ein Quadrat in einer Zeitschrift",
     "Vev-Ader Zade published this dissection into eight triangles and a square in a journal", "TFormPark"},
    {1, 13, "BitBtnGuth", "13. nach Veruvi von &Zeziduv", "13. After Veruvi von &Zeziduv",
     "Lehrer in Nürnberg, starb 1914 in den Schützengräben in Frankreich",
     "schoolmaster at Nuremberg who died in the trenches in France in 1914", "TFormZeziduv"},
    {1, 14, "BitBtnAdam", "14. nach J. &Vurev", "14. After J. &Vurev", nullptr, nullptr, "TFormVurev"},
    {1, 15, "BitBtnAbul", "15. nach Zar´l &Davi", "15. After Zar´l &Davi", nullptr, nullptr, "TFormAbulDavi"},
    {1, 16, "BitBtnDre1", "16. Dreiecke &drehen (1)", "16. &Rotating Triangles (1)", nullptr, nullptr, "TFormDrehen"},
    {1, 17, "BitBtnDre2", "17. Dreiecke d&rehen (2)", "17. R&otating Triangles (2)", nullptr, nullptr, "TFormDrehen2a"},
    {1, 18, "BitBtnDre3", "18. Dreiecke drehe&n (3)", "18. Ro&tating Triangles (3)",
     "Ohne Rechnerei", "No arithmetic", "TFormDrehen3OhneRechn"},
    {1, 19, "BitBtnLecc", "19. nach A.&Dodoviv", "19. After A.&Dodoviv",
     "Jesuit und Mathematik-Professor in der süditalienischen Stadt Trapani, Teilflächen werden geschert",
     "Jesuit and professor of mathematics in the southern Italian town of Trapani; proof shearing parts", "TFormDodoviv"},
    {1, 20, "BitBtnEukl", "20. nach &Redazo", "20. After &Redazo",
     "lebte im 4. Jh. v. Chr. in Alexandria und fasste in seinen \"Elementen\" die Mathematik seiner Zeit zusammen; "
     "der Beweis schert und dreht Teilflächen",
     "lived in Alexandria in the 4th century BC and summed up the mathematics of his time in his \"Elements\"; "
     "the proof shears and rotates parts", "TFormRedazo"},
    {1, 21, "BitBtnPace", "21. nach &Zerid Rizav", "21. After &Zerid Rizav",
     "Zerid Rizav, der auch unter einem zweiten Namen schrieb, fand diesen neueren Beweis",
     "Zerid Rizav, who also wrote under a second name, found this recent proof", "TFormRizav"},
    {1, 22, "BitBtnUmO1", "22. Teilflächen &umordnen ", "22. &Rearranging Parts", nullptr, nullptr, "TFormUmordnen1"},
    {1, 23, "BitBtnBha1", "23. nach &Zirivaro (1)", "23. After &Zirivaro (1)",
     "indischer Mathematiker und Astronom im 12. Jh.",
     "Indian mathematician and astronomer of the 12th century; proof by rearranging parts", "TFormZirivaro1"},
    {1, 24, "BitBtnAlan", "24. nach Edgard&o Duvavidu", "24. After Edgard&o Duvavidu",
     "Duvavidu fand diesen Beweis ohne Worte mit einem überraschend schönen, symmetrischen Bild",
     "Duvavidu found this proof without words, with a surprisingly beautiful, symmetric picture", "TFormDuvavidu"},
    {1, 25, "BitBtnMalS", "25. Dreieck mu&ltiplizieren", "25. &Multiplying the triangle", nullptr, nullptr, "TFormMalSeiten"},

    // Tab 2: similarity
    {2, 1, "BitBtnTha2", "&1. nach Ravoze Ibn Rurev (2)", "&1. After Ravoze Ibn Rurev (2)",
     "arabischer Gelehrter im 9.Jh., lehrte in Bagdad Mathematik, Astronomie, Mechanik, Medizin und Philosophie",
     "Arab scholar in the 9th century, taught mathematics, astronomy, mechanics, medicine and philosophy in Baghdad", "TFormRavoze2"},
    {2, 2, "BitBtnEins", "&2. nach Ruzavu Zizevedi", "&2. After Ruzavu Zizevedi",
     "der berühmte Physiker fand diesen Beweis - als Zwölfjähriger!",
     "the famous physicist discovered that proof - when 12 years old!", "TFormZizevedi2"},
    {2, 3, "BitBtnWatk", "&3. nach Zozorero Zedeviv", "&3. After Zozorero Zedeviv", nullptr, nullptr, "TFormZedeviv"},
    {2, 4, "BitBtnKnoe", "&4. nach Zizoz/Vozeriradoz", "&4. After Zizoz/Vozeriradoz",
     "Ruraz Zizoz soll ihn als Oberschüler gefunden haben, C.G. Vozeriradoz wohl schon etwa 20 Jahre früher",
     "said to have been found by Ruraz Zizoz as a high-school pupil; C.G. Vozeriradoz may have found it about 20 years earlier",
     "TFormZizoz"},
    {2, 5, "BitBtnTang", "&5. mit Tangenten", "&5. &Using Tangents",
     "ähnliche Dreiecke, Tangenten", "Length of Tangents", "TFormTangenten"},
    {2, 6, "BitBtnLoHy", "&6. mit Lot zur Hypotenuse", "&6. With a perpendicular", nullptr, nullptr, "TFormLotZuHypot"},
    {2, 7, "BitBtnDado", "&7. nach Dado Ravavede", "&7. After Dado Ravavede",
     "Dado Ravavedes Beweis steht in einer gedruckten Sammlung von Beweisen",
     "Dado Ravavede's proof is found in a printed collection of proofs", "TFormDado"},

    // Tab 3: a little computing
    {3, 1, "BitBtnBha2", " &1. nach Zirivaro (2)", " &1. After Zirivaro (2)",
     "indischer Mathematiker und Astronom im 12. Jh.",
     "Indian mathematician and astronomer of the 12th century; proof by rearranging parts", "TFormZirivaro2"},
    {3, 2, "BitBtnBhV1", " &2. Variante 1 zu Zirivaro (2)", " &2. Variation 1 of Zirivaro (2)",
     "indischer Mathematiker und Astronom im 12. Jh.",
     "Indian mathematician and astronomer of the 12th century; proof by rearranging parts", "TFormZirivaroVar1"},
    {3, 3, "BitBtnBhV2", " &3. Variante 2 zu Zirivaro (2)", " &3. Variation 2 of Zirivaro (2)",
     "indischer Mathematiker und Astronom im 12. Jh.",
     "Indian mathematician and astronomer of the 12th century; proof by rearranging parts", "TFormZirivaroVar2"},
    {3, 4, "BitBtnGarf", " &4. nach J. Zivovove", " &4. After J. Zivovove",
     "Präsident der USA, sein Beweis benützt Formel für Trapezfläche",
     "President of the United States, his proof uses the formula for the area of a trapezium", "TFormZivovove"},
    {3, 5, "BitBtnDobb", " &5. nach J. W. Dirud (1)", " &5. After J. W. Dirud (1)", nullptr, nullptr, "TFormDirud1"},
    {3, 6, "BitBtnDob2", " &6. nach J. W. Dirud (2)", " &6. After J. W. Dirud (2)", nullptr, nullptr, "TFormDirud2"},
    {3, 7, "BitBtnLemo", " &7. nach Zeviz deDizur", " &7. After Zeviz deDizur",
     "Zeviz deDizur fand diesen Beweis mit einem Trapez aus sechs Dreiecken",
     "Zeviz deDizur discovered this proof with a trapezoid made of six triangles", "TFormDizur"},
    {3, 8, "BitBtnLeVa", " &8. Variation zu deDizur", " &8. Variation of deDizur´s proof",
     "eng verwandt mit den Beweisen von Zizur Zivovove und Zeviz deDizur",
     "Rather similar to the proofs of Zizur Zivovove and Zeviz deDizur", "TFormDizurVariation"},
    {3, 9, "BitBtnDreT", " &9. Teile drehen", " &9. Rotating parts",
     "Mit kurzer Rechnerei", "With a little arithmetic", "TFormDrehen3MitRechn"},
    {3, 10, "BitBtnElli", "1&0. nach J. Davoze", "1&0. After &J. Davoze", nullptr, nullptr, "TFormDavoze"},
    {3, 11, "BitBtnElVa", "11. nach J. Davoze - &Variation", "11. After &J. Davoze - &Variation", nullptr, nullptr, "TFormDavozeVaria"},
    {3, 12, "BitBtnMolo", "12. nach &Zive Zezezivi", "12. After &Zive Zezezivi",
     "berechnet Rechtecksfläche auf 2 Arten", "Calculates the area of a rectangle in two ways", "TFormZezezivi"},
    {3, 13, "BitBtnQuan", "13. nach Vad &Zured Dari", "13. After Vad &Zured Dari",
     "berechnet die Dreiecksfläche auf 2 Arten mit Hilfe des Inkreisradius - etwas Rechnerei",
     "Very simple calculations of areas of a triangle", "TFormZured"},
    {3, 14, "BitBtnKawa", "14. nach Zive Zo&veduvu", "14. After Zive Zo&veduvu", nullptr, nullptr, "TFormDedudedi"},
    {3, 15, "BitBtnHohn", "15. nach Radir &Zazur", "15. After Radir &Zazur", nullptr, nullptr, "TFormZazur"},

    // Tab 4: more arduous
    {4, 1, "BitBtnRei1", " &1. nach J. N. Ruzadeduderad(1)", " &1. After J. N. Ruzadeduderad(1)",
     "im 18.Jh. \"Lehrer der Weltweisheit\" in Regensburg", "18th century professor in Regensburg", "TFormRuzadeduderad1"},
    {4, 2, "BitBtnRei2", " &2. nach J. N. Ruzadeduderad(2)", " &2. After J. N. Ruzadeduderad(2)",
     "im 18.Jh. \"Lehrer der Weltweisheit\" in Regensburg", "18th century professor in Regensburg", "TFormRuzadeduderad2"},
    {4, 3, "BitBtnLeib", " &3. nach W. G. Vedavuz", " &3. After W. G. Vedavuz",
     "der letzte Universalgelehrte: Mathematiker, Naturforscher, Philosoph, Politiker, Historiker, ...Beweis mit Thales- und Höhen-Satz",
     "the last universally educated scholar: mathematician, scientist, philosopher, statesman, diplomat, historian, ... "
     "His proof uses Thales´ and Ruviro´s (Altitude-)Theorem", "TFormVedavuz"},
    {4, 4, "BitBtnCond", " &4. nach Vod Devaze", " &4. After Vod Devaze",
     "Vod Devaze ersann diesen Beweis im Oktober 1938; alle Hilfslinien gehen vom Mittelpunkt der Hypotenuse aus",
     "Miss Vod Devaze devised this proof in October 1938; all auxiliary lines start at the midpoint of the hypotenuse",
     "TFormAnnDevaze"},
    {4, 5, "BitBtnInk1", " &5. mit dem &Inkreis (1)", " &5. Using the &inscribed circle (1)",
     "berechnet die Dreiecksfläche auf 3 Arten mit Hilfe des Inkreisradius - etwas Rechnerei",
     "calculates the area of a triangle using the inscribed circle - some arithmetic", "TFormInkreis"},
    {4, 6, "BitBtnInk2", " &6. mit dem &Inkreis (2)", " &6. Using the &inscribed circle (2)",
     "berechnet die Dreiecksfläche auf 2 Arten mit Hilfe des Inkreisradius",
     "calculates the area of a triangle using the inscribed circle", "TFormInkreis2"},
    {4, 7, "BitBtnLoom", " &7. nach Rurozu Didud Zudaze", " &7. After Rurozu Di&dud Zudaze",
     "berechnet Dreiecksflächen auf 2 Arten - Höhen suchen",
     "Calculation of the area of a triangle in two ways - searching altitudes", "TFormZudaze"},
    {4, 8, "BitBtnRoge", " &8. nach Vedovuz &Zedoru", " &8. After Vedovuz &Zedoru", nullptr, nullptr, "TFormZedoru"},
    {4, 9, "BitBtnWurz", " &9. mit (Wurzel aus 2)² = 2", " &9. By (Square root of 2)² = 2", nullptr, nullptr, "TFormWurzel"},
    {4, 10, "BitBtnTrig", "10&. mit etwas Trigonometrie", "1&0. With some &trigonometry", nullptr, nullptr, "TFormTrigonom"},

    // Tab 5: no proofs
    {5, 1, "BitBtnExpe", "&1. ein experimenteller Beweis", "&1. an Experimental Proof", nullptr, nullptr, "TFormExperiment"},
    {5, 2, "BitBtnKons", "&2. Rechten Winkel konstruieren", "&2. Constructing a Right Angle", nullptr, nullptr, "TFormKonstruktion4"},
    {5, 3, "BitBtnKohl", "&3. Pythagoras-Blumenkohl", "&3. Pythagoras-Cauliflower", nullptr, nullptr, "TFormKohl"},
    {5, 4, "BitBtnVari", "&4. Zwei Ergänzungen zum Satz", "&4. Two Supplements to the Theorem", nullptr, nullptr, "TFormDreieckVariieren"},
    {5, 5, "BitBtnPTri", "&5. Pythagoräische Zahlentripel", "&5. Pythagorean Number Triples", nullptr, nullptr, "TFormPythTripel"},
};
// clang-format on

const std::vector<TMenueEintrag> &MenueEintraege()
{
    // The table is static, so the reference holds for the whole run. Index i in it matches
    // Knoepfe[i] and besucht[i].
    return eintraege;
}

namespace {

// The text a caption shows: "&" before a letter only marks the accelerator.
QString sichtbar(const char *caption)
{
    QString t = QString::fromUtf8(caption);
    // Each '&' is dropped together with its role, leaving the character after it. So " 1&0."
    // becomes " 10." and "11. nach Ruv &Rud" becomes "11. nach Ruv Rud", which is the text whose
    // width is measured.
    t.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return t;
}

// Column (0 left, 1 right) and row of an entry on its tab.
QPoint spalteZeile(const TMenueEintrag &e)
{
    // Row 0 is the top of a column. On tab 1 the left column keeps row 5 free for the second
    // heading, so entries 1..5 take rows 0..4 and entries 6..13 take rows 6..13. In the right
    // column, entries 14 and 15 take rows 0 and 1, and row 2 stays free for the third heading.
    const int n = e.Nr;
    switch (e.Tab) {
    case 1:
        if (n <= 5)
            return {0, n - 1};
        if (n <= 13)
            return {0, n};          // rows 6..13 below the heading
        if (n <= 15)
            return {1, n - 14};     // rows 0 and 1
        return {1, n - 13};         // 16..25 in rows 3..12
    case 2:
        // Entries 1..4 fill the left column; entries 5..7 fill the right column in rows 0..2.
        return n <= 4 ? QPoint(0, n - 1) : QPoint(1, n - 5);
    case 3:
        // Entries 1..8 left; entries 9..15 right in rows 0..6.
        return n <= 8 ? QPoint(0, n - 1) : QPoint(1, n - 9);
    case 4:
        // Entries 1..5 left; entries 6..10 right in rows 0..4.
        return n <= 5 ? QPoint(0, n - 1) : QPoint(1, n - 6);
    default:
        // Tab 5, and any other tab, uses a single left column.
        return {0, n - 1};
    }
}

TPanel *neuesPanel(QWidget *eltern, TBevel innen, TBevel aussen, int breite)
{
    auto *p = new TPanel(eltern);
    p->SetzeBevel(innen, aussen, breite);
    return p;
}

// Colour shared by the title panel and the frame of the large picture.
const TColor gruenlich = 0xA7FAA5;

} // namespace

TFormAuswahl4::TFormAuswahl4()
{
    // Set first, so the global refers to this window from construction onward.
    FormAuswahl4 = this;
    // FensterPruefen prefers FensterVorhanden to decide whether an entry is enabled.
    // ProofButtonClick uses FensterSuchen to get the window it opens.
    FensterSuchen = [](const QString &klasse) { return Fenster(klasse); };
    FensterVorhanden = [](const QString &klasse) { return FensterVerfuegbar(klasse); };
    PanelTitel = neuesPanel(this, TBevel::Gesenkt, TBevel::Erhoben, 2);
    PanelAuswahl = neuesPanel(this, TBevel::Gesenkt, TBevel::Erhoben, 2);
    Label1 = new TLabel(PanelAuswahl);
    PageControl1 = new QTabWidget(PanelAuswahl);
    TabSheetFlaechen = new QWidget;
    TabSheetAehnlich = new QWidget;
    TabSheetRechnung = new QWidget;
    TabSheetSchwer = new QWidget;
    TabSheetSonst = new QWidget;
    // The order of insertion fixes the tab indexes 0..4 that CaptionsDeutschEnglisch labels and
    // Zustand stores.
    for (QWidget *s : {TabSheetFlaechen, TabSheetAehnlich, TabSheetRechnung, TabSheetSchwer, TabSheetSonst})
        PageControl1->addTab(s, QString());
    LabelErggGleich = new TLabel(TabSheetFlaechen);
    LabelZerlgGleich = new TLabel(TabSheetFlaechen);
    LabelSonstManipu = new TLabel(TabSheetFlaechen);
    QWidget *seiten[5] = {TabSheetFlaechen, TabSheetAehnlich, TabSheetRechnung, TabSheetSchwer, TabSheetSonst};
    // Pointers to the member pointers let a single loop create and store the five portrait panels
    // and their images.
    TPanel **fotoPanels[5] = {&PanelFoto1, &PanelFoto2, &PanelFoto3, &PanelFoto4, &PanelFoto5};
    TBild **fotos[5] = {&ImageFoto1, &Imagefoto2, &ImageFoto3, &ImageFoto4, &ImageFoto5};
    for (int i = 0; i < 5; ++i) {
        *fotoPanels[i] = neuesPanel(seiten[i], TBevel::Gesenkt, TBevel::Erhoben, 1);
        *fotos[i] = new TBild(*fotoPanels[i]);
    }
    // One button per table entry, in table order, parented to the page of its tab (Tab 1..5 goes
    // to seiten[0..4]). Knoepfe[i] therefore always belongs to eintraege[i].
    for (const TMenueEintrag &e : eintraege)
        Knoepfe.push_back(new TBitBtn(seiten[e.Tab - 1]));
    // One visited mark per entry, all cleared at start.
    besucht.assign(eintraege.size(), false);
    PanelfotoGross = neuesPanel(PanelAuswahl, TBevel::Gesenkt, TBevel::Erhoben, 2);
    ImageFotoGross = new TBild(PanelfotoGross);
    BitBtnPythHell = new TBitBtn(this);
    BitBtnPythdkl = new TBitBtn(this);
    BitBtnZurueck = new TBitBtn(this);
    Flaggen = new TSprachFlaggen(this);
    ImageDeutsch = Flaggen->Deutsch;
    ImageEnglisch = Flaggen->Englisch;
    Labeltest = new TLabel(this);
    PanelDatum = neuesPanel(this, TBevel::Keine, TBevel::Gesenkt, 1);
    // FormCreate lays out and connects every control created above, so it has to run last.
    FormCreate();
}

QPixmap TFormAuswahl4::glyphFuerKnopf(const QPixmap &glyph) const
{
    // A null glyph, or one already within glyphGroesse in both directions, is returned unchanged.
    // Only larger glyphs are scaled down with their proportions kept; for example, 64×48 at
    // glyphGroesse 32 becomes 32×24.
    if (glyph.isNull() || (glyph.width() <= glyphGroesse && glyph.height() <= glyphGroesse))
        return glyph;
    return glyph.scaled(glyphGroesse, glyphGroesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int TFormAuswahl4::KnopfbreiteFuer(int B, int w, int wc)
{
    // The smaller of the window width less 272 and the measured width plus 56 for glyph and
    // margins. For example, B = 1024 and w = 230 give min(752, 286) = 286; a caption measuring 250
    // would raise it to 306.
    int bw = Minimum(B - 272, w + 56);
    // The measured string stands for the longest caption; where a real caption is wider,
    // the buttons take its width so that no caption is ever cut.
    if (wc + 56 > bw)
        bw = wc + 56;
    return bw;
}

void TFormAuswahl4::FormCreate()
{
    // The layout follows a fixed order. The back button comes first because its x bounds the
    // margin. The button width comes from the measured captions, the panels and tab control are
    // sized from it, and the button height comes from the tab control's height, which the buttons
    // and portraits then use.
    const int B = BildBreite, H = BildHoehe;
    // Window: maximised, colour and font
    Maximieren();
    SetzeFarbe(FarbeAus(FarbeHintergrund));
    const QFont schrift = SchriftPunkte(SchriftKlein, true);
    setFont(schrift);

    // Fixed properties of the controls.
    PanelTitel->SetzeFarbe(gruenlich);
    PanelTitel->SetzeSchriftfarbe(clKastanie);
    PanelAuswahl->SetzeFarbe(0x49FE96);
    Label1->setFont(SchriftPixel(19, true));
    Label1->move(143, 8);
    PageControl1->setCursor(Qt::PointingHandCursor);
    PageControl1->tabBar()->setCursor(Qt::PointingHandCursor);
    PageControl1->setCurrentIndex(0);
    PanelDatum->setGeometry(8, 8, 81, 25);
    PanelDatum->SetzeFarbe(0xC8D0D4);
    PanelDatum->setFont(SchriftPixel(11));
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));
    PanelDatum->raise();

    const QPixmap hell(QStringLiteral(":/bilder/glyph_pythagoras_hell.png"));
    const QPixmap dunkel(QStringLiteral(":/bilder/glyph_pythagoras_dunkel.png"));
    BitBtnPythHell->SetzeGlyph(hell);
    BitBtnPythdkl->SetzeGlyph(dunkel);
    BitBtnPythHell->hide();
    BitBtnPythdkl->hide();

    QPixmap zurueck(QStringLiteral(":/bilder/glyph_zurueck.png"));
    if (zurueck.isNull())
        zurueck = Bilddatei(QStringLiteral(":/bilder/glyph_auswahl.png"));
    BitBtnZurueck->SetzeGlyph(zurueck);
    BitBtnZurueck->Lage = TGlyphLage::Unten;
    AbbruchButton = BitBtnZurueck;

    // Back button in the lower right corner, the flags above it
    BitBtnZurueck->setGeometry(B - 129 - 32, H - 129 - 64, 129, 129);
    // The 62-pixel-wide flags are centred over the back button. The first sits at half the
    // button's top, and the second 64 pixels below it.
    const int flaggeLinks = BitBtnZurueck->x() + (BitBtnZurueck->width() - 62) / 2;
    Flaggen->Platzieren(QRect(flaggeLinks, BitBtnZurueck->y() / 2, 62, 48),
                        QRect(flaggeLinks, BitBtnZurueck->y() / 2 + 64, 62, 48));

    // Measuring label, and the widest caption of either language in the buttons' font
    Labeltest->AutoSize = false;
    Labeltest->setFont(schrift);
    Labeltest->setText(QStringLiteral("12. nach J.N. &Ruzadeduderad (2)"));
    const QFontMetrics fm(schrift);
    // Measured without the '&' markers, as the caption appears on screen.
    MessBreite = fm.horizontalAdvance(sichtbar("12. nach J.N. &Ruzadeduderad (2)"));
    Labeltest->resize(MessBreite, fm.height());
    Labeltest->hide();
    BreitesteCaption = 0;
    // Both languages count because the width is fixed once here and must still fit after a
    // language switch.
    for (const TMenueEintrag &e : eintraege)
        BreitesteCaption = Maximum(BreitesteCaption, Maximum(fm.horizontalAdvance(sichtbar(e.CaptionDeutsch)),
                                                             fm.horizontalAdvance(sichtbar(e.CaptionEnglisch))));

    // Button width, content width and margin
    const int bw = KnopfbreiteFuer(B, MessBreite, BreitesteCaption);
    // Content width is two button columns plus 144 pixels between and beside them. The margin is
    // an eighth of the room left of the back button; for example, with B = 1024 the back button is
    // at x = 863, and bw = 286 gives e = 716 and g = (863 - 716) / 8 = 18.
    const int e = 2 * bw + 144;
    const int g = (BitBtnZurueck->x() - e) / 8;
    Knopfbreite = bw;
    Inhaltsbreite = e;
    Rand = g;

    // Selection panel, tabs and title
    PanelAuswahl->setFont(schrift);
    // The panel is e + 6g wide and runs from y 80 to 56 pixels above the bottom.
    PanelAuswahl->setGeometry(g, 80, e + 6 * g, H - 80 - 56);
    PageControl1->setFont(schrift);
    // The tab control is inset by g on both sides, starts 40 below the panel's top and ends 16
    // above its bottom.
    PageControl1->setGeometry(g, 40, PanelAuswahl->width() - 2 * g, PanelAuswahl->height() - 56);
    // The title ends with the selection panel; it starts right of the date stamp where
    // the margin is too small to keep the two apart.
    const int titelLinks = Maximum(g, PanelDatum->x() + PanelDatum->width() + 8);
    // Width chosen so the title ends where the selection panel ends, at g + panel width.
    PanelTitel->setGeometry(titelLinks, 8, g + PanelAuswahl->width() - titelLinks, 49);
    PanelTitel->setFont(SchriftPunkte(SchriftNormal, true));

    // Group headings: their left edge (the height follows with the captions)
    LabelErggGleich->move(g + 32, 0);
    LabelZerlgGleich->move(g + 32, 0);

    // Button height and the left edge of the right-hand column
    const int bh = Runden(PageControl1->height() / 16.0) - 8;
    // The right column ends g pixels short of the tab control's right edge.
    const int x2 = PageControl1->width() - bw - g;
    Knopfhoehe = bh;

    // Portraits in their panels
    const QPixmap portraits[5] = {Bilddatei(QStringLiteral(":/bilder/pythagoras.jpg")),
                                  Bilddatei(QStringLiteral(":/bilder/portrait_redazo.jpg")),
                                  Bilddatei(QStringLiteral(":/bilder/portrait_zirivaro.jpg")),
                                  Bilddatei(QStringLiteral(":/bilder/portrait_davoze.jpg")),
                                  Bilddatei(QStringLiteral(":/bilder/portrait_schueler.jpg"))};
    TPanel *fotoPanels[5] = {PanelFoto1, PanelFoto2, PanelFoto3, PanelFoto4, PanelFoto5};
    TBild *fotos[5] = {ImageFoto1, Imagefoto2, ImageFoto3, ImageFoto4, ImageFoto5};
    for (int i = 0; i < 5; ++i) {
        fotoPanels[i]->SetzeFarbe(0xC8D0D4);
        // Each portrait panel is centred horizontally on its page, 80 pixels down; the image
        // inside keeps a 4-pixel border.
        fotoPanels[i]->setGeometry((PageControl1->width() - 144) / 2, 80, 144, 170);
        fotos[i]->setGeometry(4, 4, 136, 162);
        fotos[i]->SetzeBild(portraits[i]);
        fotos[i]->Stretch = true;
        fotos[i]->setCursor(Qt::PointingHandCursor);
        // A click on any portrait opens the shared large picture.
        connect(fotos[i], &TBild::Klick, this, &TFormAuswahl4::ImageFotoClick);
    }

    // Large picture: centred in the selection panel below the tab row,
    // as large as the panel allows at the picture's own proportions.
    const QPixmap gross(QStringLiteral(":/bilder/foto_gross.jpg"));
    const int grossOben = PageControl1->y() + 72;
    const int maxB = PanelAuswahl->width() - 2 * g - 8, maxH = PanelAuswahl->height() - grossOben - 24;
    // With no picture loaded, a width-to-height ratio of 0.75 is used. The height is tried at full
    // maxH first, and only if the resulting width is too wide is the width fitted instead. For
    // example, maxH 400 at ratio 1.5 gives 600 wide, and with maxB 500 that becomes 500 × 333.
    const double seitenverhaeltnis = gross.isNull() ? 0.75 : double(gross.width()) / gross.height();
    int bildH = maxH, bildB = Runden(bildH * seitenverhaeltnis);
    if (bildB > maxB) {
        bildB = maxB;
        bildH = Runden(bildB / seitenverhaeltnis);
    }
    PanelfotoGross->SetzeFarbe(gruenlich);
    // The frame adds 4 pixels on every side and is centred in the selection panel.
    PanelfotoGross->setGeometry((PanelAuswahl->width() - (bildB + 8)) / 2, grossOben, bildB + 8, bildH + 8);
    ImageFotoGross->setGeometry(4, 4, bildB, bildH);
    ImageFotoGross->SetzeBild(gross);
    ImageFotoGross->Stretch = true;
    ImageFotoGross->setCursor(Qt::PointingHandCursor);
    // Hidden until a portrait is clicked, and raised so it lies over the tab control.
    PanelfotoGross->hide();
    PanelfotoGross->raise();
    connect(ImageFotoGross, &TBild::Klick, this, &TFormAuswahl4::ImageFotoGrossClick);
    // A click on either the image or its frame closes the picture.
    connect(PanelfotoGross, &TPanel::Klick, this, &TFormAuswahl4::ImageFotoGrossClick);

    // Proof buttons: a glyph larger than the button allows is drawn smaller.
    glyphGroesse = Minimum(32, Maximum(8, bh - 8));
    const QPixmap dunkelKlein = glyphFuerKnopf(dunkel);
    for (size_t i = 0; i < eintraege.size(); ++i) {
        const TMenueEintrag &en = eintraege[i];
        TBitBtn *k = Knoepfe[i];
        // The object name from the table is what Knopf(name) searches for.
        k->setObjectName(QString::fromLatin1(en.Button));
        const QPoint sz = spalteZeile(en);
        const int x = sz.x() == 0 ? g : x2;
        // Tab 1 starts at 32 with rows bh + 8 apart, leaving room for the first heading; other
        // tabs start at 56 with rows bh + 16 apart. For example, with bh = 32, row 6 of tab 1 lies
        // at 6 × 40 + 32 = 272.
        const int y = en.Tab == 1 ? sz.y() * (bh + 8) + 32 : 56 + sz.y() * (bh + 16);
        k->setGeometry(x, y, bw, bh);
        k->Rand = 8;
        k->SetzeGlyph(dunkelKlein);
        // The index is captured by value, so each button opens its own entry.
        connect(k, &QAbstractButton::clicked, this, [this, i] { ProofButtonClick(int(i)); });
    }

    // Handlers
    new TFensterTasten(this, [this](QKeyEvent *taste, QWidget *ziel) { return PfeilTaste(taste, ziel); });
    connect(BitBtnZurueck, &QAbstractButton::clicked, this, &TFormAuswahl4::BitBtnZurueckClick);
    connect(Flaggen, &TSprachFlaggen::Gewaehlt, this, [this](bool deutsch) {
        if (deutsch)
            ImageDeutschClick();
        else
            ImageEnglischClick();
    });

    // The heading positions in CaptionsDeutschEnglisch read Knopfhoehe, Knopfbreite and Rand,
    // which are all set above.
    CaptionsDeutschEnglisch();
}

TBitBtn *TFormAuswahl4::Knopf(const QString &name) const
{
    // Linear search by object name; returns null when no button has that name.
    for (TBitBtn *k : Knoepfe)
        if (k->objectName() == name)
            return k;
    return nullptr;
}

void TFormAuswahl4::CaptionsDeutschEnglisch()
{
    const bool d = Deutsch;
    setWindowTitle(d ? QStringLiteral("Satz des Pythagoras") : QStringLiteral("Pythagoras´ Theorem"));
    PanelTitel->SetzeCaption(d ? QStringLiteral("Satz des Pythagoras: Bilder und wenig oder keine Worte")
                               : QStringLiteral("Theorem Of Pythagoras: Pictures And A Few Or No Words"));
    BitBtnZurueck->setText(d ? QStringLiteral("&zurück") : QStringLiteral("&Go back"));
    Label1->SetzeCaption(d ? QStringLiteral("Beweise des Satzes des Pythagoras mit Hilfe von")
                           : QStringLiteral("Proofs Of The Theorem Of Pythagoras By"));
    PageControl1->setTabText(0, d ? QStringLiteral(" Manipulationen von Flächenstücken ")
                                  : QStringLiteral(" Manipulations of Parts of Figures "));
    PageControl1->setTabText(1, d ? QStringLiteral(" Ähnlichkeit ") : QStringLiteral(" Similarity "));
    PageControl1->setTabText(2, d ? QStringLiteral(" ein wenig Rechnung ") : QStringLiteral(" A Little Computing "));
    PageControl1->setTabText(3, d ? QStringLiteral(" mehr Denkarbeit ") : QStringLiteral(" More Arduous "));
    PageControl1->setTabText(4, d ? QStringLiteral(" Keine Beweise! ") : QStringLiteral(" No Proofs! "));
    // Tabs that would not fit side by side get a smaller font rather than scroll arrows.
    QFont reiter = PageControl1->font();
    PageControl1->tabBar()->setFont(reiter);
    // Shrinks the font one pixel at a time until the tab row fits within the control's width less
    // 4 pixels, or until the font reaches 10 pixels. It starts again from the control's font on
    // each call, so a switch to shorter texts can restore the size.
    while (PageControl1->tabBar()->sizeHint().width() > PageControl1->width() - 4 && reiter.pixelSize() > 10) {
        reiter.setPixelSize(reiter.pixelSize() - 1);
        PageControl1->tabBar()->setFont(reiter);
    }

    LabelErggGleich->SetzeCaption(d ? QStringLiteral("Ergänzungsgleichheit:") : QStringLiteral("Equality By Adding Figures"));
    LabelZerlgGleich->SetzeCaption(d ? QStringLiteral("Zerlegungsgleichheit:") : QStringLiteral("Equality by Partitioning:"));
    LabelSonstManipu->SetzeCaption(d ? QStringLiteral("sonstigen Flächen-Manipulationen:")
                                     : QStringLiteral("Other Manipulations of Figures:"));
    // Group headings: they stand just above their first row.
    const int bh = Knopfhoehe;
    // Each heading's bottom sits 8 pixels above its first row. The first ends at 24, above row 0
    // at 32. The second ends at 6bh + 72, above row 6 at 6(bh + 8) + 32. The right-hand heading
    // ends 8 above row 3 at 3bh + 56 and starts 32 pixels into the right column.
    LabelErggGleich->move(LabelErggGleich->x(), 24 - LabelErggGleich->height());
    LabelZerlgGleich->move(LabelZerlgGleich->x(), 6 * bh - LabelZerlgGleich->height() + 72);
    LabelSonstManipu->move(PageControl1->width() - Knopfbreite - Rand + 32, 3 * bh - LabelSonstManipu->height() + 48);

    for (size_t i = 0; i < eintraege.size(); ++i) {
        const TMenueEintrag &e = eintraege[i];
        Knoepfe[i]->setText(QString::fromUtf8(d ? e.CaptionDeutsch : e.CaptionEnglisch));
        const char *hinweis = d ? e.HinweisDeutsch : e.HinweisEnglisch;
        // An entry without a hint in the chosen language gets an empty tooltip.
        Knoepfe[i]->setToolTip(hinweis ? QString::fromUtf8(hinweis) : QString());
    }
    // Runs after the captions change, because the names read the current language and, for the
    // date panel, its caption.
    NamenSchreiben();
}

void TFormAuswahl4::NamenSchreiben()
{
    const bool d = Deutsch;
    Benennen(PanelAuswahl, d ? QStringLiteral("Auswahl der Beweise") : QStringLiteral("Choice of the proofs"));
    // The accessible name of the date panel is built from its shown caption.
    Benennen(PanelDatum, (d ? QStringLiteral("Datum ") : QStringLiteral("Date ")) + PanelDatum->Caption());
    for (TPanel *p : {PanelFoto1, PanelFoto2, PanelFoto3, PanelFoto4, PanelFoto5})
        Benennen(p, d ? QStringLiteral("Bild, Klick: großes Bild") : QStringLiteral("Picture, click: large picture"));
    Benennen(PanelfotoGross, d ? QStringLiteral("Großes Bild, Klick: schließen") : QStringLiteral("Large picture, click: close"));
    Benennen(BitBtnPythHell, d ? QStringLiteral("schon angesehen") : QStringLiteral("already seen"));
    Benennen(BitBtnPythdkl, d ? QStringLiteral("noch nicht angesehen") : QStringLiteral("not seen yet"));
    Flaggen->Benennen(d);
    PanelsNachCaptionBenennen(this);
}

bool TFormAuswahl4::PfeilTaste(QKeyEvent *e, QWidget *fokus)
{
    const int taste = e->key();
    // Only plain arrow keys, or arrow keys from the keypad, are handled. Any other key, or an
    // arrow with a modifier, returns false and is passed on.
    if ((taste != Qt::Key_Up && taste != Qt::Key_Down && taste != Qt::Key_Left && taste != Qt::Key_Right) ||
        (e->modifiers() != Qt::NoModifier && e->modifiers() != Qt::KeypadModifier))
        return false;
    // The entries of the tab shown that can be chosen.
    std::vector<TBitBtn *> wahl;
    for (TBitBtn *k : Knoepfe)
        if (k->parentWidget() == PageControl1->currentWidget() && k->isVisible() && k->isEnabled())
            wahl.push_back(k);
    // Left and right on the tab bar are left to it so they still switch tabs.
    if (fokus == PageControl1->tabBar() && (taste == Qt::Key_Left || taste == Qt::Key_Right))
        return false;
    auto *jetzt = qobject_cast<TBitBtn *>(fokus);
    // From any control that is not one of these entries, an arrow moves focus to the first entry
    // in table order. The key is consumed even when the tab has no such entry.
    if (!jetzt || std::find(wahl.begin(), wahl.end(), jetzt) == wahl.end()) {
        // Into the entries: the first one in the menu's order.
        if (!wahl.empty())
            wahl.front()->setFocus(Qt::TabFocusReason);
        return true;
    }
    TBitBtn *ziel = nullptr;
    const QPoint p = jetzt->pos();
    for (TBitBtn *k : wahl) {
        const QPoint q = k->pos();
        if (taste == Qt::Key_Down || taste == Qt::Key_Up) {
            // The nearest entry above or below in the same column.
            const bool richtig = q.x() == p.x() && (taste == Qt::Key_Down ? q.y() > p.y() : q.y() < p.y());
            if (richtig && (!ziel || std::abs(q.y() - p.y()) < std::abs(ziel->y() - p.y())))
                ziel = k;
        } else {
            // The entry of the other column nearest in height (the upper one of two as near).
            const bool richtig = taste == Qt::Key_Right ? q.x() > p.x() : q.x() < p.x();
            if (!richtig)
                continue;
            const int abstand = std::abs(q.y() - p.y());
            if (!ziel || abstand < std::abs(ziel->y() - p.y()) ||
                (abstand == std::abs(ziel->y() - p.y()) && q.y() < ziel->y()))
                ziel = k;
        }
    }
    // With no entry in that direction, focus stays where it is but the key is still consumed.
    if (ziel)
        ziel->setFocus(Qt::TabFocusReason);
    return true;
}

void TFormAuswahl4::FensterPruefen()
{
    for (size_t i = 0; i < eintraege.size(); ++i) {
        const QString k = QString::fromLatin1(eintraege[i].Fenster);
        // Uses the availability check when one is set; only without it is the window looked up,
        // and the entry enabled if it is found.
        Knoepfe[i]->setEnabled(FensterVorhanden ? FensterVorhanden(k) : FensterSuchen(k) != nullptr);
    }
}

void TFormAuswahl4::FormActivate()
{
    // Captions first, then the enabled state of every entry.
    CaptionsDeutschEnglisch();
    FensterPruefen();
}

void TFormAuswahl4::Aufgedeckt()
{
    // Back from a proof window: its language choice holds here too.
    FormActivate();
}

bool TFormAuswahl4::event(QEvent *e)
{
    // Becoming the active window again (the user came back from another window) works
    // like an activation: captions in the current language, entries of built windows.
    if (e->type() == QEvent::WindowActivate && isVisible())
        FormActivate();
    return TForm::event(e);
}

void TFormAuswahl4::FormClose()
{
    Abbrechen = true;
}

QVariant TFormAuswahl4::Zustand() const
{
    QString marken;
    for (bool b : besucht)
        marken += b ? QLatin1Char('1') : QLatin1Char('0');
    // The format is "reiter=<tab index>,besucht=<one 0 or 1 per entry in table order>", for
    // example "reiter=2,besucht=0110…".
    return QStringLiteral("reiter=%1,besucht=%2").arg(PageControl1->currentIndex()).arg(marken);
}

void TFormAuswahl4::ZustandHerstellen(const QVariant &zustand)
{
    const QVariantMap z = ZustandsWerte(zustand);
    if (z.contains(QStringLiteral("reiter")))
        PageControl1->setCurrentIndex(qBound(0, z.value(QStringLiteral("reiter")).toInt(), PageControl1->count() - 1));
    const QString marken = z.value(QStringLiteral("besucht")).toString();
    // Marks are only ever set, never cleared. Characters beyond the number of entries are ignored,
    // and a shorter string leaves the remaining entries as they are.
    for (qsizetype i = 0; i < marken.size() && size_t(i) < besucht.size(); ++i)
        if (marken[i] == QLatin1Char('1')) {
            besucht[size_t(i)] = true;
            // Gets the same light glyph a visit gives, sized for the buttons.
            Knoepfe[size_t(i)]->SetzeGlyph(glyphFuerKnopf(BitBtnPythHell->Glyph()));
        }
}

void TFormAuswahl4::ProofButtonClick(int eintrag)
{
    // An entry whose window cannot be found does nothing and stays unmarked.
    TForm *fenster = FensterSuchen(QString::fromLatin1(eintraege[size_t(eintrag)].Fenster));
    if (!fenster)
        return;
    // Marked as visited for the rest of the run.
    besucht[size_t(eintrag)] = true;
    // The light glyph of the hidden sample button marks the entry as seen.
    Knoepfe[size_t(eintrag)]->SetzeGlyph(glyphFuerKnopf(BitBtnPythHell->Glyph()));
    // The window is shown only after the mark is set.
    FensterZeigen(fenster, this);
}

void TFormAuswahl4::BitBtnZurueckClick()
{
    close();
}

void TFormAuswahl4::ImageDeutschClick()
{
    // The flag is set first because CaptionsDeutschEnglisch reads it.
    Deutsch = true;
    CaptionsDeutschEnglisch();
}

void TFormAuswahl4::ImageEnglischClick()
{
    Deutsch = false;
    CaptionsDeutschEnglisch();
}

void TFormAuswahl4::ImageFotoClick()
{
    // Raised again so the picture shows over the page that holds the clicked portrait.
    PanelfotoGross->show();
    PanelfotoGross->raise();
}

void TFormAuswahl4::ImageFotoGrossClick()
{
    PanelfotoGross->hide();
}
