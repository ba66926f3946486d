// The steps whose animated picture differs from their replay by design, with the reason: one
// table, read by every test that compares an animated picture with a replay (the all-windows
// test, the monkey).
#pragma once

#include <QString>

#include <array>

// Steps whose picture depends on the tempo by design, with the reason. Their animated end
// picture is compared with a replay at the same tempo instead of one at tempo 4.
struct TTempoAbhaengig {
    const char *Klasse;
    int Schritt;
    const char *Grund;
};
inline const TTempoAbhaengig TempoAbhaengig[] = {
    {"TFormVedavuz", 1, "the Thales half circle is a polyline with more corners the slower the tempo"},
    {"TFormZizoz", 1, "the half circle is a polyline with more corners the slower the tempo"},
};

// Steps that draw something only when animated, with what it is. Their animated end picture
// differs from the replay by design and is not compared with it. None at present: every
// animated step ends on its replay's picture.
inline const std::array<TTempoAbhaengig, 0> NurAnimiert{};

inline const char *NurAnimiertGrund(const QString &klasse, int schritt)
{
    for (const TTempoAbhaengig &t : NurAnimiert)
        if (klasse == QLatin1String(t.Klasse) && schritt == t.Schritt)
            return t.Grund;
    return nullptr;
}

inline const char *TempoGrund(const QString &klasse, int schritt)
{
    for (const TTempoAbhaengig &t : TempoAbhaengig)
        if (klasse == QLatin1String(t.Klasse) && schritt == t.Schritt)
            return t.Grund;
    return nullptr;
}
