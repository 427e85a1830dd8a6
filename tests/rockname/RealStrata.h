#pragma once

// Every distinct stratum of the six borehole logs of the two real deliveries in shared/realdata
// (public-works surveys of Fukui Prefecture, published under the MIT licence): the 3.00 logs of
// survey-brg150-bed300-sjis/DATA/BED0001.XML and BED0002.XML ("岩石土区分") and the 4.00 logs of
// survey-brg200-bed400-utf8/DATA/BED0001.XML to BED0004.XML ("工学的地質区分名現場土質名"). Each
// has one rock group of kind 1 with one rock code; the code stands in the element named in the
// table ("岩相" the lithofacies, "岩石" the rock), the other three elements are empty.
#include <QString>

struct RealStratum {
    QString Name;
    // 1 the rock slot ("岩石"), 2 the lithofacies slot ("岩相").
    int Slot;
    int Code;
    // The tag the name analysis gives the stated code: 0 confirmed, 1 not.
    int Tag;
};

inline const RealStratum RealStrata[] = {
    // Names of the shipped dictionary.
    {u"表土"_qs, 2, 599200003, 0},
    {u"盛土"_qs, 2, 599200001, 0},
    {u"溶結凝灰岩"_qs, 2, 221030300, 0},
    {u"火山礫凝灰岩"_qs, 2, 222020400, 0},
    {u"人工材料"_qs, 1, 534100000, 0},
    // Soil names coded without the dictionary.
    {u"砂礫"_qs, 1, 531120000, 0},
    {u"シルト"_qs, 1, 532110000, 0},
    {u"砂質粘土"_qs, 1, 532120020, 0},
    {u"礫混じり粘土"_qs, 1, 532120001, 0},
    {u"粘土混じり砂礫"_qs, 1, 531120004, 0},
    // Not confirmed: boulders among the admixtures lower the code to 521120000, while the log
    // states the boulder admixture as a fines digit of the sandy gravel.
    {u"玉石混じり砂礫"_qs, 1, 531120009, 1},
};
