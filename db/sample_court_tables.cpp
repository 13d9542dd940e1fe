// The court's reference tables of the sample installation, written from the
// same catalogue that fills the sample database: every code the database uses
// is in them.

#include "datapacket_writer.h"
#include "sample_catalogue.h"
#include "sample_municipality.h"

#include <QDir>
#include <map>
#include <stdexcept>

namespace prestador::sample {

namespace {

using Field = DataPacketWriter::Field;

void writeRevenues(const QString& folder) {
    // One row per court code, in code order; several suite codes may share a
    // court code (the last level of the suite's code is not the court's).
    std::map<QString, std::pair<QString, bool>> rows;
    auto add = [&](const SampleCatalogue::RevenueCode& r) {
        const QString code = SampleCatalogue::courtRevenueCode(r.codre);
        auto it = rows.find(code);
        if (it == rows.end())
            rows.emplace(code, std::make_pair(r.name, r.analytic));
        else
            it->second.second = it->second.second || r.analytic;
    };
    for (const auto& r : SampleCatalogue::revenueCodes()) add(r);
    for (const auto& r : SampleCatalogue::otherCourtRevenues()) add(r);
    // Headings of the deductions that no ficha may use.
    rows.emplace(QStringLiteral("90000.00.00"), std::make_pair(QStringLiteral("DEDUÇÕES DA RECEITA"), false));
    rows.emplace(QStringLiteral("91722.01.00"), std::make_pair(QStringLiteral("Deduções da Participação na Receita dos Estados"), false));
    DataPacketWriter t({{"CODIGO", 20}, {"ESPECIFICACAO", 200}, {"TIPO", 10}});
    for (const auto& [code, row] : rows)
        t.addRow({code, row.first, row.second ? QStringLiteral("Analítica") : QStringLiteral("Sintética")});
    t.save(folder + QStringLiteral("MS_Receitas.xml"));
}

void writeOrgans(const QString& folder) {
    DataPacketWriter t({{"CodMunicipio", 4},
                        {"Municipio", 60},
                        {"CodOrgao", 2},
                        {"Orgao", 100},
                        {"CodTipoOrgao", 2},
                        {"Tipo", 60}});
    for (const auto& m : SampleCatalogue::municipalities())
        for (const auto& o : m.organs)
            t.addRow({QString::number(m.code), m.name, o.code, o.name, o.type, SampleCatalogue::organTypeName(o.type)});
    t.save(folder + QStringLiteral("MS_municipio_orgaos.xml"));
}

void writeSources(const QString& folder) {
    DataPacketWriter direct({{"Codigo", 2}, {"Descricao", 100}});
    DataPacketWriter indirect({{"Codigo", 2}, {"Descricao", 100}});
    for (const auto& s : SampleCatalogue::sources())
        (s.indirect ? indirect : direct).addRow({QStringLiteral("%1").arg(s.code, 2, 10, QLatin1Char('0')), s.name});
    direct.save(folder + QStringLiteral("MS_Fontes_Recursos.xml"));
    indirect.save(folder + QStringLiteral("MS_fonte_recursos_indireta_fundos.xml"));
}

void writeCodeNames(const QString& path, const QString& codeField, int width,
                    const std::vector<SampleCatalogue::CodeName>& list, const QString& nameField = QStringLiteral("NOME")) {
    DataPacketWriter t({{codeField, width}, {nameField, 100}});
    for (const auto& c : list) t.addRow({c.code, c.name});
    t.save(path);
}

void writeCatecs(const QString& folder) {
    DataPacketWriter t({{"CATEGORIA", 1},
                        {"GRUPO", 1},
                        {"MODALIDADE", 2},
                        {"ELEMENTO", 2},
                        {"DESDOBRO", 2},
                        {"NOME", 100},
                        {"COD_TCE", 20},
                        {"CATEC", 12}});
    for (const auto& c : SampleCatalogue::catecs())
        t.addRow({c.catec.mid(0, 1), c.catec.mid(2, 1), c.catec.mid(4, 2), c.catec.mid(7, 2), c.catec.mid(10, 2), c.name,
                  SampleCatalogue::courtCatec(c.catec), c.catec});
    t.save(folder + QStringLiteral("MS_TabCatec.xml"));
}

}  // namespace

void writeCourtTables(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw std::runtime_error(("Não foi possível criar a pasta " + folder).toStdString());
    const QString dir = QDir(folder).absolutePath() + QLatin1Char('/');
    writeRevenues(dir);
    writeOrgans(dir);
    writeSources(dir);
    writeCodeNames(dir + QStringLiteral("MS_Funcao.xml"), QStringLiteral("Codigo"), 2, SampleCatalogue::functions(),
                   QStringLiteral("Descricao"));
    writeCodeNames(dir + QStringLiteral("MS_SubFuncao.xml"), QStringLiteral("Codigo"), 3,
                   SampleCatalogue::subfunctions(), QStringLiteral("Descricao"));
    writeCatecs(dir);
    writeCodeNames(dir + QStringLiteral("MS_TabCategoria.xml"), QStringLiteral("CATEGORIA"), 1,
                   SampleCatalogue::categories());
    writeCodeNames(dir + QStringLiteral("MS_TabGrupo.xml"), QStringLiteral("GRUPO"), 1, SampleCatalogue::groups());
    writeCodeNames(dir + QStringLiteral("MS_TabModalidade.xml"), QStringLiteral("MODALIDADE"), 2,
                   SampleCatalogue::modalities());
    writeCodeNames(dir + QStringLiteral("MS_TabElemento.xml"), QStringLiteral("ELEMENTO"), 2,
                   SampleCatalogue::elements());
}

}  // namespace prestador::sample
