#include "generator/court_layouts.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>

using namespace prestador;

namespace {

// Record lengths (type, fields and sequence, without the line break) and
// trailer lengths as the court's description of each file gives them.
struct Expected {
    FileSet set;
    const char* code;
    std::map<QString, int> records;
    int trailer;  // 0: the file has no trailer
};

const Expected kExpected[] = {
    {FileSet::PpaLoa, "IDE", {{"40", 32}}, 0},
    {FileSet::PpaLoa, "ORGAO", {{"10", 23}}, 23},
    {FileSet::PpaLoa, "LPP", {{"10", 52}}, 52},
    {FileSet::PpaLoa, "LOC", {{"10", 70}}, 70},
    {FileSet::PpaLoa, "UOC", {{"10", 62}}, 62},
    {FileSet::PpaLoa, "PRO", {{"10", 350}}, 350},
    {FileSet::PpaLoa, "AMP", {{"10", 335}}, 335},
    {FileSet::PpaLoa, "DSP", {{"10", 45}, {"11", 45}}, 45},
    {FileSet::PpaLoa, "REC", {{"10", 131}}, 131},
    {FileSet::Balancete, "IDE", {{"10", 29}}, 0},
    {FileSet::Balancete, "ORGAO", {{"10", 429}}, 429},
    {FileSet::Balancete, "REC", {{"10", 158}}, 158},
    {FileSet::Balancete, "ARC", {{"10", 254}}, 254},
    {FileSet::Balancete, "DSP", {{"10", 263}, {"11", 263}, {"12", 263}}, 263},
    {FileSet::Balancete, "AOC", {{"10", 83}, {"11", 83}, {"12", 83}, {"90", 83}, {"91", 83}}, 83},
    {FileSet::Balancete, "COB", {{"10", 251}}, 251},
    {FileSet::Balancete, "EMP", {{"10", 327}, {"11", 327}, {"12", 327}, {"20", 327}}, 327},
    {FileSet::Balancete, "ANL", {{"10", 349}, {"11", 349}, {"12", 349}, {"20", 349}}, 349},
    {FileSet::Balancete, "LQD", {{"10", 93}}, 93},
    {FileSet::Balancete, "ALQ", {{"10", 106}}, 106},
    {FileSet::Balancete, "EXT", {{"10", 90}}, 90},
    {FileSet::Balancete, "OPS", {{"10", 361}, {"11", 361}, {"12", 361}}, 361},
    {FileSet::Balancete, "AOP", {{"10", 385}}, 385},
    {FileSet::Balancete, "RSP", {{"10", 157}}, 157},
    {FileSet::Balancete, "CON", {{"10", 397}, {"11", 397}, {"21", 397}, {"22", 397}, {"23", 397}}, 397},
    {FileSet::Balancete, "NTF", {{"10", 218}}, 218},
    {FileSet::Balancete, "CTB", {{"10", 109}}, 109},
};

}  // namespace

TEST(CourtLayouts, EveryRecordAndTrailerHasTheLengthOfTheCourtsDescription) {
    QSet<QString> checked;
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(fileSetName(e.set), e.code).toStdString());
        const FileLayout& layout = CourtLayouts::get(e.set, QString::fromLatin1(e.code));
        checked << fileSetName(e.set) + QLatin1Char('/') + layout.code;

        ASSERT_EQ(layout.records.size(), e.records.size());
        for (const RecordLayout& r : layout.records) {
            SCOPED_TRACE(r.type.toStdString());
            ASSERT_EQ(e.records.count(r.type), 1u) << "tipo de registro inesperado";
            EXPECT_EQ(r.width(), e.records.at(r.type));
            QSet<QString> names;
            for (const FieldSpec& f : r.fields) {
                EXPECT_GT(f.width, 0) << f.name.toStdString();
                EXPECT_FALSE(names.contains(f.name.toUpper())) << "campo repetido " << f.name.toStdString();
                names << f.name.toUpper();
                if (f.kind == FieldKind::DSBarra) {
                    EXPECT_EQ(f.width, 8) << f.name.toStdString();
                }
                if (!f.sameAs.isEmpty()) {
                    EXPECT_GE(r.indexOf(f.sameAs), 0) << f.name.toStdString();
                }
            }
        }
        EXPECT_EQ(layout.trailerWidth(), e.trailer);
        EXPECT_EQ(layout.lineBreak(), e.trailer != 0);
    }
    // Every layout of the registry is in the table above.
    for (const FileLayout& layout : CourtLayouts::all())
        EXPECT_TRUE(checked.contains(fileSetName(layout.set) + QLatin1Char('/') + layout.code))
            << layout.code.toStdString() << " sem tamanho esperado";
}

TEST(CourtLayouts, FileNamesFollowTheirSet) {
    EXPECT_EQ(CourtLayouts::get(FileSet::PpaLoa, "ORGAO").baseName("2011", "03"), QString("ORGAO"));
    EXPECT_EQ(CourtLayouts::get(FileSet::PpaLoa, "LPP").baseName("2011", "03"), QString("LPP2011"));
    EXPECT_EQ(CourtLayouts::get(FileSet::Balancete, "IDE").baseName("2011", "03"), QString("IDE"));
    EXPECT_EQ(CourtLayouts::get(FileSet::Balancete, "REC").baseName("2011", "03 - MARÇO"), QString("REC0311"));
    EXPECT_THROW(CourtLayouts::get(FileSet::PpaLoa, "EMP"), std::logic_error);
}
