/*
 * Builds the program's own controls on Qt widgets: an arrow pair with a bounded position, a speed
 * bar that joins a slider to such a pair and an optional two-word caption, a scale that writes a
 * caption's numbers under the slider handle, a radio group and a check box whose captions shrink
 * to fit, a pair of language flags, and a table that enables and shows controls by state. In the
 * speed bar every change runs through the slider: its valueChanged sets the arrow pair and emits
 * Geaendert, and the arrow pair's Klick only sets the slider. TZustandsTabelle::Anwenden switches
 * its controls for one state and then keeps the keyboard focus on a control it switched off, by
 * parking the focus on the window until a later Anwenden enables that control again.
 */
#include "platform/Regler.h"

#include "platform/Zugang.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>

// ---------------------------------------------------------------- TUpDownRegler

TUpDownRegler::TUpDownRegler(QWidget *eltern) : QWidget(eltern)
{
    Links = new QToolButton(this);
    Rechts = new QToolButton(this);
    Links->setArrowType(Qt::LeftArrow);
    Rechts->setArrowType(Qt::RightArrow);
    // Auto-repeat steps again and again while an arrow is held; NoFocus leaves the keyboard with
    // the control that had it.
    for (QToolButton *b : {Links, Rechts}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(Links);
    l->addWidget(Rechts);
    connect(Links, &QToolButton::clicked, this, [this] { schritt(-1); });
    connect(Rechts, &QToolButton::clicked, this, [this] { schritt(+1); });
}

// At a bound nothing happens: with position = max = 10, a step of +1 is bounded back to 10 and
// Klick is not emitted, so a held arrow at the end reports nothing more.
void TUpDownRegler::schritt(int richtung)
{
    const int neu = qBound(min, position + richtung, max);
    if (neu == position)
        return;
    position = neu;
    emit Klick();
}

// Sets without emitting Klick, so the speed bar can copy the slider's value here without starting
// a loop.
void TUpDownRegler::SetzePosition(int p)
{
    position = qBound(min, p, max);
}

// A reversed range collapses to its minimum: (5, 2) gives min = max = 5. The position is pulled
// into the new range, again without Klick.
void TUpDownRegler::SetzeBereich(int minimum, int maximum)
{
    min = minimum;
    max = qMax(minimum, maximum);
    position = qBound(min, position, max);
}

void TUpDownRegler::Benennen(const QString &links, const QString &rechts)
{
    ::Benennen(Links, links);
    ::Benennen(Rechts, rechts);
}

// ---------------------------------------------------------------- TTempoLeiste

TTempoLeiste::TTempoLeiste(QWidget *eltern, int minimum, int maximum, int position, bool mitBeschriftung,
                           int tickAbstand, int seitenSchritt)
    : QObject(eltern)
{
    // The slider, the arrow pair and the caption are made for eltern, not as children of this
    // object; this object only places them and passes their signals on.
    Slider = new QSlider(Qt::Horizontal, eltern);
    Slider->setRange(minimum, maximum);
    Slider->setValue(position);
    Slider->setTickPosition(QSlider::TicksBelow);
    Slider->setTickInterval(qMax(1, tickAbstand));
    Slider->setPageStep(seitenSchritt);
    Slider->setCursor(Qt::PointingHandCursor);
    UpDown = new TUpDownRegler(eltern);
    UpDown->SetzeBereich(minimum, maximum);
    // The slider has already bounded position to its range, so the arrow pair starts at the value
    // the slider actually holds.
    UpDown->SetzePosition(Slider->value());
    if (mitBeschriftung) {
        Beschriftung = new TPanel(eltern);
        Beschriftung->SetzeBevel(TBevel::Keine, TBevel::Keine, 1);
        Beschriftung->Durchsichtig = true;
        BeschriftungLinks = new QLabel(Beschriftung);
        BeschriftungRechts = new QLabel(Beschriftung);
        BeschriftungLinks->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        BeschriftungRechts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel *l : {BeschriftungLinks, BeschriftungRechts}) {
            l->setContentsMargins(0, 0, 0, 0);
            l->setMargin(0);
            l->setIndent(0);
        }
        // The words follow the caption line wherever the window puts it.
        Beschriftung->installEventFilter(this);
        // The labels are placed once here; the event filter places them again on every resize of
        // the caption panel.
        beschriftungAnordnen();
    }
    // Parts made for a parent that is already on the screen show with it.
    for (QWidget *w : {static_cast<QWidget *>(Slider), static_cast<QWidget *>(UpDown), static_cast<QWidget *>(Beschriftung)})
        if (w)
            w->show();
    // Every change of the slider (dragging, keys, SetzePosition or the arrow pair) updates the
    // arrow pair and is reported once through Geaendert.
    connect(Slider, &QSlider::valueChanged, this, [this](int p) {
        UpDown->SetzePosition(p);
        emit Geaendert(p);
    });
    // The arrow pair's click goes only into the slider; the slider's signal then reports it and
    // sets the same value back into the arrow pair, which emits no further Klick.
    connect(UpDown, &TUpDownRegler::Klick, this, [this] { Slider->setValue(UpDown->Position()); });
}

void TTempoLeiste::SetzePosition(int p)
{
    Slider->setValue(p);
}

void TTempoLeiste::SetzeBereich(int minimum, int maximum)
{
    // The slider bounds its value to the new range and reports a change; the up-down follows.
    UpDown->SetzeBereich(minimum, maximum);
    // The arrow pair's range is set before this line so that, when the slider reports a bounded
    // value here, the arrow pair already accepts it.
    Slider->setRange(minimum, maximum);
    // Also needed when the slider's value stays the same: then the slider reports nothing, and the
    // arrow pair's own bounding may have moved it.
    UpDown->SetzePosition(Slider->value());
}

void TTempoLeiste::Platzieren(int x, int y, int breite)
{
    // Fixed heights: with x = 10, y = 20, breite = 200 the slider takes (10, 20, 200, 33), the
    // arrow pair (209, 20, 41, 29) overlapping the slider's last column, and the caption (10, 52,
    // 200, 17) overlapping the slider's last row.
    SetzeGeometrie(QRect(x, y, breite, 33), QRect(x + breite - 1, y, 41, 29), QRect(x, y + 32, breite, 17));
}

void TTempoLeiste::SetzeGeometrie(const QRect &slider, const QRect &upDown, const QRect &beschriftung)
{
    Slider->setGeometry(slider);
    UpDown->setGeometry(upDown);
    // A null rectangle leaves the caption where it is.
    if (Beschriftung && !beschriftung.isNull())
        Beschriftung->setGeometry(beschriftung);
}

void TTempoLeiste::SetzeBeschriftung(const QString &text)
{
    if (!Beschriftung)
        return;
    beschriftungsText = text;
    const QString t = text.trimmed();
    // The text splits at its first whitespace: "langsam schnell" gives "langsam" left and
    // "schnell" right; "sehr langsam schnell" gives "sehr" and "langsam schnell". A single word
    // goes left and the right label is emptied.
    const qsizetype luecke = t.indexOf(QRegularExpression(QStringLiteral("\\s")));
    BeschriftungLinks->setText(luecke < 0 ? t : t.left(luecke));
    BeschriftungRechts->setText(luecke < 0 ? QString() : t.mid(luecke).trimmed());
    Benennen(Beschriftung, SprechText(t));
}

void TTempoLeiste::beschriftungAnordnen()
{
    const int b = Beschriftung->width(), h = Beschriftung->height();
    // For an odd width the right label takes the extra pixel: 101 gives 50 and 51.
    BeschriftungLinks->setGeometry(0, 0, b / 2, h);
    BeschriftungRechts->setGeometry(b / 2, 0, b - b / 2, h);
}

bool TTempoLeiste::eventFilter(QObject *o, QEvent *e)
{
    if (o == Beschriftung && e->type() == QEvent::Resize)
        beschriftungAnordnen();
    // The resize is only watched, never consumed.
    return QObject::eventFilter(o, e);
}

void TTempoLeiste::SetzeAktiv(bool aktiv)
{
    Slider->setEnabled(aktiv);
    UpDown->setEnabled(aktiv);
    if (Beschriftung)
        Beschriftung->setEnabled(aktiv);
}

void TTempoLeiste::SetzeSichtbar(bool sichtbar)
{
    Slider->setVisible(sichtbar);
    UpDown->setVisible(sichtbar);
    if (Beschriftung)
        Beschriftung->setVisible(sichtbar);
}

// ---------------------------------------------------------------- TSkala

TSkala::TSkala(QSlider *s, QWidget *eltern) : TPanel(eltern), slider(s)
{
    // No frame and no background: the scale only draws its marks over what lies behind it.
    SetzeBevel(TBevel::Keine, TBevel::Keine, 0);
    Durchsichtig = true;
    Ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
    // The labels follow the slider when it moves, changes its size or its range.
    if (slider) {
        slider->installEventFilter(this);
        // The slider is also kept as a plain pointer, compared with the watched object in
        // eventFilter.
        gefiltert = slider.data();
    }
    show();
}

double TSkala::GriffMitteBei(int wert) const
{
    // Without a slider every mark is centred at 0.
    if (!slider)
        return 0;
    // The handle's rectangle as the slider's style places it for that value.
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    // A horizontal handle runs right to left when exactly one of inverted appearance and
    // right-to-left direction holds; a vertical one runs bottom to top unless its appearance is
    // inverted.
    opt.upsideDown = slider->orientation() == Qt::Horizontal ? slider->invertedAppearance() != (opt.direction == Qt::RightToLeft)
                                                             : !slider->invertedAppearance();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    // Values outside the slider's range are placed at its nearest end.
    opt.sliderPosition = qBound(slider->minimum(), wert, slider->maximum());
    opt.sliderValue = opt.sliderPosition;
    const QRect griff = slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
    // From the slider's coordinates into the scale's, through the window both stand in.
    const QWidget *fenster = window();
    // The offset is taken through the common window, so the scale need not share a parent with the
    // slider: slider at 30 and scale at 10 in the window give 20, and a handle with left 40 and
    // width 11 then centres at 20 + 40 + 5.5 = 65.5.
    const QPoint versatz = slider->mapTo(fenster, QPoint()) - mapTo(fenster, QPoint());
    return versatz.x() + griff.left() + griff.width() / 2.0;
}

std::vector<TSkala::TMarke> TSkala::Marken() const
{
    std::vector<TMarke> m;
    const QFontMetrics fm(font());
    static const QRegularExpression wort(QStringLiteral("\\S+")), zahl(QStringLiteral("^[-+]?\\d+"));
    // Each whitespace-separated word that starts with an optionally signed integer becomes a mark:
    // "1 5 10x km" gives marks "1", "5" and "10x" for the values 1, 5 and 10, and "km" is skipped.
    auto it = wort.globalMatch(Caption());
    while (it.hasNext()) {
        const QString w = it.next().captured();
        const QRegularExpressionMatch z = zahl.match(w);
        if (!z.hasMatch())
            continue;
        TMarke marke;
        marke.Text = w;
        marke.Wert = z.captured().toInt();
        const int breite = fm.horizontalAdvance(w);
        // The word is centred on the handle's centre for its value and spans the scale's full
        // height.
        const int links = int(std::lround(GriffMitteBei(marke.Wert) - breite / 2.0));
        marke.Ort = QRect(links, 0, breite, height());
        m.push_back(marke);
    }
    return m;
}

void TSkala::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (const TMarke &m : Marken())
        p.drawText(m.Ort, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, m.Text);
}

bool TSkala::eventFilter(QObject *o, QEvent *e)
{
    // The marks are recomputed when painting, so a repaint is all that a moved, resized or
    // restyled slider needs.
    if (o == gefiltert && (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::StyleChange))
        update();
    return TPanel::eventFilter(o, e);
}

// ---------------------------------------------------------------- TRadioGruppe

namespace {

// Draws a radio button or a check box as its style does, with its caption in the largest size
// that fits the room beside the indicator in the face that is installed (the captions are laid
// out for Comic Neue; DejaVu Sans, which stands in where it is missing, is far wider).
void mitPassenderSchrift(QAbstractButton *k, QStyleOptionButton &opt, QStyle::ControlElement element,
                         QStyle::SubElement inhalt)
{
    QStylePainter p(k);
    const QRect platz = k->style()->subElementRect(inhalt, &opt, k);
    // A picture beside the caption takes its width and a gap of 4 (as the style draws it).
    const int bild = opt.icon.isNull() ? 0 : opt.iconSize.width() + 4;
    // rechtsFrei is the room between the style's contents area and the control's right edge, which
    // the ink may still use.
    const int breite = platz.width() - bild, rechtsFrei = qMax(0, k->width() - (platz.x() + platz.width()));
    const QString text = OhneMnemonik(opt.text);
    // The ink may reach a little into the gap before the caption (a "T" overhangs its pen
    // position to the left) and up to the control's right edge; a caption is drawn smaller only
    // where it would be cut off.
    const QFont f = PassendeSchrift(k->font(), [&](const QFontMetrics &fm) {
        const auto [links, rechts] = Tinte(fm, text);
        // Empty ink (both ends equal) fits at once; otherwise, e.g. with breite 120 and rechtsFrei
        // 10, the ink must lie between -3 and 130.
        return links == rechts || (links >= -3 && rechts <= breite + rechtsFrei);
    });
    // Only a smaller font is put into the painter and into the option, whose metrics the style
    // uses to lay out the caption.
    if (f != k->font()) {
        p.setFont(f);
        opt.fontMetrics = QFontMetrics(f);
    }
    p.drawControl(element, opt);
}

// An item of a radio group.
class TRadioKnopf : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        mitPassenderSchrift(this, opt, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents);
    }
};

} // namespace

TRadioGruppe::TRadioGruppe(QWidget *eltern) : QGroupBox(eltern), gruppe(new QButtonGroup(this))
{
    gruppe->setExclusive(true);
    // idClicked comes from clicks and gives the button's id, which is its index.
    connect(gruppe, &QButtonGroup::idClicked, this, &TRadioGruppe::geklickt);
}

void TRadioGruppe::geklickt(int i)
{
    // A click on the item already checked emits nothing.
    if (i == index)
        return;
    index = i;
    emit Klick(i);
}

void TRadioGruppe::SetzeItems(const QStringList &items)
{
    // With the same count only the texts change; the buttons keep their checked and enabled
    // states.
    if (int(items.size()) == Anzahl()) {
        for (int i = 0; i < Anzahl(); ++i)
            knoepfe[size_t(i)]->setText(items[i]);
        return;
    }
    // After a rebuild the old index is set again where it still exists: index 3 with two new items
    // leaves no item checked and index -1.
    const int alt = index;
    for (QRadioButton *k : knoepfe) {
        gruppe->removeButton(k);
        delete k;
    }
    knoepfe.clear();
    index = -1;
    for (int i = 0; i < int(items.size()); ++i) {
        auto *k = new TRadioKnopf(items[i], this);
        k->setCursor(Qt::PointingHandCursor);
        gruppe->addButton(k, i);
        knoepfe.push_back(k);
        // Shown at once, as the group may already be on the screen.
        k->show();
    }
    SetzeItemIndex(alt);
    anordnen();
}

QStringList TRadioGruppe::Items() const
{
    QStringList l;
    for (const QRadioButton *k : knoepfe)
        l << k->text();
    return l;
}

void TRadioGruppe::SetzeSpalten(int n)
{
    // At least one column.
    spalten = qMax(1, n);
    anordnen();
}

void TRadioGruppe::SetzeItemIndex(int i)
{
    if (i < 0 || i >= Anzahl()) {
        // An exclusive group keeps one button checked; for "no item" it lets go for a moment.
        if (QAbstractButton *k = gruppe->checkedButton()) {
            gruppe->setExclusive(false);
            k->setChecked(false);
            gruppe->setExclusive(true);
        }
        index = -1;
        return;
    }
    // setChecked does not emit idClicked, so a programmatic choice emits no Klick.
    knoepfe[size_t(i)]->setChecked(true);
    index = i;
}

void TRadioGruppe::SetzeItemAktiv(int i, bool aktiv)
{
    if (QRadioButton *k = Knopf(i))
        k->setEnabled(aktiv);
}

bool TRadioGruppe::ItemAktiv(int i) const
{
    const QRadioButton *k = Knopf(i);
    return k && k->isEnabled();
}

QRadioButton *TRadioGruppe::Knopf(int i) const
{
    // Out of range gives nullptr, so SetzeItemAktiv then does nothing and ItemAktiv gives false.
    return i >= 0 && i < Anzahl() ? knoepfe[size_t(i)] : nullptr;
}

void TRadioGruppe::resizeEvent(QResizeEvent *e)
{
    QGroupBox::resizeEvent(e);
    anordnen();
}

void TRadioGruppe::anordnen()
{
    // The items share the space inside the frame evenly, column by column from the left.
    if (knoepfe.empty())
        return;
    const QRect innen = contentsRect().adjusted(4, 0, -4, 0);
    const int n = Anzahl();
    // The items fill column by column: 5 items in 2 columns on a 200 × 100 inner area give 3 per
    // column, cells of 100 × 33 and a top margin of (100 − 99) / 2 = 0; item 3 starts the second
    // column.
    const int proSpalte = (n + spalten - 1) / spalten;
    const int breite = innen.width() / spalten;
    const int hoehe = innen.height() / proSpalte;
    const int oben = innen.top() + (innen.height() - hoehe * proSpalte) / 2;
    for (int i = 0; i < n; ++i)
        knoepfe[size_t(i)]->setGeometry(innen.left() + (i / proSpalte) * breite, oben + (i % proSpalte) * hoehe, breite,
                                        hoehe);
}

// ---------------------------------------------------------------- TKontrollkaestchen

TKontrollkaestchen::TKontrollkaestchen(QWidget *eltern) : TKontrollkaestchen(QString(), eltern) {}

TKontrollkaestchen::TKontrollkaestchen(const QString &caption, QWidget *eltern) : QCheckBox(caption, eltern)
{
    // The cursor marks the box as clickable; Klick reports the user's clicks only.
    setCursor(Qt::PointingHandCursor);
    // clicked comes from the user only (mouse, space, accelerator), never from setChecked.
    connect(this, &QCheckBox::clicked, this, [this] { emit Klick(); });
}

void TKontrollkaestchen::paintEvent(QPaintEvent *)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    mitPassenderSchrift(this, opt, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents);
}

// ---------------------------------------------------------------- TSprachFlaggen

TSprachFlaggen::TSprachFlaggen(QWidget *eltern, bool mitGrau) : QObject(eltern)
{
    // The grey flags first, so that the coloured ones lie on top of them.
    if (mitGrau) {
        // The grey flags are disabled pictures in the same places as the coloured ones; they show
        // only where the coloured ones are hidden.
        DeutschGrau = new TBild(eltern);
        EnglischGrau = new TBild(eltern);
        DeutschGrau->setObjectName(QStringLiteral("ImageDeutschGrau"));
        EnglischGrau->setObjectName(QStringLiteral("ImageEnglischGrau"));
        DeutschGrau->SetzeBild(Bilddatei(QStringLiteral(":/bilder/flagge_deutsch_grau.png")));
        EnglischGrau->SetzeBild(Bilddatei(QStringLiteral(":/bilder/flagge_englisch_grau.png")));
        for (TBild *b : {DeutschGrau, EnglischGrau}) {
            b->Stretch = true;
            b->setEnabled(false);
        }
    }
    Deutsch = new TBild(eltern);
    Englisch = new TBild(eltern);
    Deutsch->setObjectName(QStringLiteral("ImageDeutsch"));
    Englisch->setObjectName(QStringLiteral("ImageEnglisch"));
    Deutsch->SetzeBild(Bilddatei(QStringLiteral(":/bilder/flagge_deutsch.png")));
    Englisch->SetzeBild(Bilddatei(QStringLiteral(":/bilder/flagge_englisch.png")));
    for (TBild *b : {Deutsch, Englisch}) {
        b->Stretch = true;
        b->setCursor(Qt::PointingHandCursor);
    }
    Deutsch->setToolTip(QStringLiteral("Sprache: deutsch "));
    Englisch->setToolTip(QStringLiteral("Language: mostly English"));
    for (TBild *b : {DeutschGrau, EnglischGrau, Deutsch, Englisch})
        if (b)
            b->show();
    // Gewaehlt(true) stands for German, false for English.
    connect(Deutsch, &TBild::Klick, this, [this] { emit Gewaehlt(true); });
    connect(Englisch, &TBild::Klick, this, [this] { emit Gewaehlt(false); });
}

void TSprachFlaggen::Platzieren(const QRect &deutsch, const QRect &englisch)
{
    Deutsch->setGeometry(deutsch);
    Englisch->setGeometry(englisch);
    // Both grey flags exist exactly when mitGrau was given, so testing one of them suffices.
    if (DeutschGrau) {
        DeutschGrau->setGeometry(deutsch);
        EnglischGrau->setGeometry(englisch);
    }
}

void TSprachFlaggen::Benennen(bool deutsch)
{
    ::Benennen(Deutsch, deutsch ? QStringLiteral("Sprache: deutsch") : QStringLiteral("Language: German"));
    ::Benennen(Englisch, deutsch ? QStringLiteral("Sprache: englisch") : QStringLiteral("Language: English"));
    if (DeutschGrau) {
        ::Benennen(DeutschGrau, deutsch ? QStringLiteral("Sprache: deutsch (gesperrt)") : QStringLiteral("Language: German (locked)"));
        ::Benennen(EnglischGrau, deutsch ? QStringLiteral("Sprache: englisch (gesperrt)") : QStringLiteral("Language: English (locked)"));
    }
}

// Hiding the coloured flags leaves the grey ones visible where they exist; without them no flag is
// left to see.
void TSprachFlaggen::SetzeWaehlbar(bool w)
{
    waehlbar = w;
    Deutsch->setVisible(w);
    Englisch->setVisible(w);
}

// ---------------------------------------------------------------- TZustandsTabelle

TZustaende::TZustaende(std::initializer_list<int> zustaende)
{
    for (int z : zustaende) {
        // Each state is a bit of one 64-bit word, so only 0 to 63 fit; others fail the assertion
        // in debug builds and are skipped otherwise.
        Q_ASSERT(z >= 0 && z < 64);
        if (z >= 0 && z < 64)
            bits |= quint64(1) << z;
    }
}

TZustaende TZustaende::Alle()
{
    TZustaende a;
    // All 64 bits set: every state from 0 to 63 is contained.
    a.bits = ~quint64(0);
    return a;
}

bool TZustaende::Enthaelt(int z) const
{
    // The range is checked first, so the shift never reaches 64 or below 0.
    return z >= 0 && z < 64 && (bits >> z) & 1;
}

TZustandsTabelle::TZeile::TZeile(QWidget *regler, TZustaende aktiv) : Regler(regler), Aktiv(aktiv) {}

TZustandsTabelle::TZeile::TZeile(QWidget *regler, TZustaende aktiv, TZustaende sichtbar)
    : Regler(regler), Aktiv(aktiv), Sichtbar(sichtbar)
{
}

TZustandsTabelle::TZustandsTabelle(std::initializer_list<TZeile> z) : zeilen(z) {}

// The first row for the control is used; a control not yet listed gets a new row at the end.
TZustandsTabelle::TZeile &TZustandsTabelle::zeile(QWidget *regler)
{
    for (TZeile &z : zeilen)
        if (z.Regler == regler)
            return z;
    zeilen.emplace_back(regler, TZustaende());
    // The new row's Aktiv is emptied, so a row added only for Sichtbar or Bedingung leaves Aktiv
    // out of enabling the control.
    zeilen.back().Aktiv.reset();
    return zeilen.back();
}

TZustandsTabelle &TZustandsTabelle::Aktiv(QWidget *regler, TZustaende zustaende)
{
    zeile(regler).Aktiv = zustaende;
    return *this;
}

TZustandsTabelle &TZustandsTabelle::Sichtbar(QWidget *regler, TZustaende zustaende)
{
    zeile(regler).Sichtbar = zustaende;
    return *this;
}

TZustandsTabelle &TZustandsTabelle::Bedingung(QWidget *regler, std::function<bool()> bedingung)
{
    zeile(regler).Bedingung = std::move(bedingung);
    return *this;
}

void TZustandsTabelle::Anwenden(int z)
{
    // The focus is noted before anything is switched, as switching a control off moves it.
    QWidget *vorher = QApplication::focusWidget();
    zustand = z;
    for (const TZeile &r : zeilen) {
        QWidget *w = r.Regler;
        if (!w)
            continue;
        if (r.Aktiv || r.Bedingung)
            w->setEnabled((!r.Aktiv || r.Aktiv->Enthaelt(z)) && (!r.Bedingung || r.Bedingung()));
        if (r.Sichtbar)
            w->setVisible(r.Sichtbar->Enthaelt(z));
    }
    fokusHalten(vorher);
}

void TZustandsTabelle::fokusHalten(QWidget *vorher)
{
    // Qt passes the focus of a control switched off along the tab order, to whatever is on there
    // (the back button, when a run switches the column off), or to nobody.
    QWidget *jetzt = QApplication::focusWidget();
    // First a control parked earlier gets the focus back, once it is enabled and visible and the
    // focus is still on its window.
    if (fokusZurueck) {
        QWidget *zurueck = fokusZurueck;
        if (jetzt != zurueck->window()) {
            fokusZurueck = nullptr; // the focus went elsewhere meanwhile
        } else if (zurueck->isEnabled() && zurueck->isVisible()) {
            fokusZurueck = nullptr;
            zurueck->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Nothing to keep when nothing had the focus, when it did not move, or when the control still
    // can take it.
    if (!vorher || vorher == jetzt || (vorher->isEnabled() && vorher->isVisible()))
        return;
    // Only the focus of a control of this table (or of a part of one) is kept.
    bool eigener = false;
    for (const TZeile &r : zeilen)
        if (r.Regler && (r.Regler == vorher || r.Regler->isAncestorOf(vorher)))
            eigener = true;
    QWidget *fenster = vorher->window();
    if (!eigener || !fenster || !fenster->isVisible())
        return;
    // The focus is parked on the window rather than left on the next control in the tab order, and
    // the control is remembered for a later Anwenden.
    fokusZurueck = vorher;
    fenster->setFocus(Qt::OtherFocusReason);
}
