/*
 * Tests the cash statement report (termo de conferência de caixa) and its editable layout, using
 * the shared test municipality. The Termo helper fills a temporary database and builds a catalogue
 * for a month, with an optional entity filter and resource link. Its texto function flattens the
 * laid-out pages into one string for contains checks. The cash balance and written-out amount are
 * checked first, then placeholder substitution, the assembled report and the geometry of its
 * items. The layout tests cover the save-and-read round trip, the fallback to the built-in layout
 * with a warning when a file cannot be used, and the clamping of designer edits to their band.
 */
#include "common/extenso.h"
#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/layout_termo.h"
#include "reports/balancetes/municipio_teste.h"
#include "reports/balancetes/termo_conferencia_caixa.h"
#include "reports/page_checks.h"
#include "reports/text_measure.h"
#include "reports/report_printer.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::balancetes;
using namespace prestador::test;

namespace {

struct Termo {
    Termo() { preencherMunicipioTeste(t.db()); }
    // The entity filter is applied only for a nonzero entity. The name passed alongside is just a
    // label: entity 1 gets its real name, and any other number gets "OUTRA".
    CatalogoBalancetes catalogo(int mes, int entidade = 0, const QString& grupo = {}, const QString& codigo = {}) {
        CatalogoBalancetes c(t.db(), 2016, pasta);
        c.escolherMes(mes);
        if (entidade) {
            c.filtroEntidade().porEntidade();
            c.filtroEntidade().escolher(QString::number(entidade), entidade == 1 ? "PREFEITURA MUNICIPAL" : "OUTRA");
        }
        c.setGrupo(grupo);
        c.setCodigo(codigo);
        return c;
    }
    QString texto(const std::vector<report::Page>& pages) {
        QStringList all;
        for (const auto& p : pages) all << p.texts();
        return all.join(QLatin1Char(' '));
    }
    TempDatabase t;
    // Each Termo gets a fresh folder, so a layout saved by one test never reaches another.
    QString pasta = freshDir("termo") + "/";
};

}  // namespace

TEST(TermoConferenciaCaixa, CashBalanceAtTheEndOfTheMonth) {
    Termo f;
    struct Caso {
        int mes;
        int entidade;
        const char* grupo;
        const char* codigo;
        const char* saldo;
    };
    // Worked out in the fixture from the cash movements (the bank account never counts).
    const Caso casos[] = {
        {1, 0, "", "", "1800.00"},
        {2, 0, "", "", "1724.70"},   // 29 February is in
        {3, 0, "", "", "1824.95"},   // 31 March in, 1 April out
        {12, 0, "", "", "2833.95"},
        {3, 1, "", "", "1100.25"},
        {3, 2, "", "", "345.10"},    // an account whose outflows are all null
        {3, 0, "001", "", "1445.35"},
        {3, 2, "001", "000", "345.10"},
        {3, 0, "002", "100", "379.60"},
        {3, 0, "002", "101", "0.00"},  // nothing: zero
        {3, 3, "001", "", "0.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("mês %1 entidade %2 vínculo %3/%4").arg(c.mes).arg(c.entidade).arg(c.grupo, c.codigo).toStdString());
        CatalogoBalancetes cat = f.catalogo(c.mes, c.entidade, c.grupo, c.codigo);
        // saldo takes the filter built for DESCON, so the entity and link choices act through the
        // accounts table.
        EXPECT_EQ(TermoConferenciaCaixa::saldo(cat.db(), cat.DtFim(), cat.filtros("DESCON")), Money::parse(c.saldo));
    }
}

TEST(TermoConferenciaCaixa, AmountWrittenOut) {
    // The figure uses a dot for thousands and a comma for cents, followed by the amount in words.
    // Exactly 1.00 takes the singular "real" and no cents part.
    EXPECT_EQ(TermoConferenciaCaixa::extenso(Money::parse("1824.95")),
              QString("R$1.824,95 (mil oitocentos e vinte e quatro reais e noventa e cinco centavos)"));
    EXPECT_EQ(TermoConferenciaCaixa::extenso(Money::parse("1.00")), QString("R$1,00 (um real)"));
    EXPECT_TRUE(TermoConferenciaCaixa::extenso(Money()).startsWith("R$0,00 ("));
}

TEST(TermoConferenciaCaixa, Placeholders) {
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    // The expected strings show that the substitution is case-sensitive, drops any other bracketed
    // word together with its brackets, cuts the text at an unclosed '<', and leaves a lone '>'
    // alone.
    const Caso casos[] = {
        {"designado <nome>, do período contábil de <mes> de <ano>,", "designado Caixa, do período contábil de Março de 2016,"},
        {"sem marcadores", "sem marcadores"},
        {"<outro>palavra <> fim", "palavra  fim"},  // unknown words go with their brackets
        {"<ANO>", ""},                              // the placeholders are lower case
        {"a <ano", "a "},                           // an unclosed bracket drops the rest
        {"a > b", "a > b"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LayoutTermo::substituirMarcadores(c.texto, "2016", "Março", "Caixa"), QString(c.esperado)) << c.texto;
}

TEST(TermoConferenciaCaixa, BuiltInLayoutPrintsTheStatement) {
    Termo f;
    // March, entity 1, and no layout file in the folder, so the built-in layout is used and no
    // warning is expected.
    CatalogoBalancetes cat = f.catalogo(3, 1);
    ScriptedInteraction ui;
    const auto r = TermoConferenciaCaixa::montar(cat, ui);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(ui.messages.empty());
    const auto pages = report::ReportPrinter::layout(*r);
    ASSERT_EQ(pages.size(), 1u);
    const QString t = f.texto(pages);
    EXPECT_TRUE(t.contains("PREFEITURA MUNICIPAL DE SÃO JOSÉ"));
    EXPECT_TRUE(t.contains("TCE-MS"));
    EXPECT_TRUE(t.contains("TERMO DE CONFERÊNCIA DE CAIXA DE MARÇO DE 2016"));
    EXPECT_TRUE(t.contains("PREFEITURA MUNICIPAL"));  // entity 1 prints under the municipality: subtitle shown
    EXPECT_TRUE(t.contains("designado Caixa, do período contábil de Março de 2016"));
    EXPECT_FALSE(t.contains("<"));
    // 1100.25 is CX-1's March balance, the only cash account of entity 1.
    EXPECT_TRUE(t.contains("R$1.100,25 (" + ValorExtenso(Money::parse("1100.25")) + ")"));
    EXPECT_TRUE(t.contains("Por ser verdade, firmamos o presente."));
    EXPECT_TRUE(t.contains(", ____/____/________"));
    EXPECT_TRUE(t.contains("JOÃO PREFEITO"));
    EXPECT_TRUE(t.contains("ANA FINANÇAS"));
    EXPECT_TRUE(t.contains("CONTADORA - CRC 1234/MS"));

    // The amount prints below the whole text block, however many lines it takes.
    double fimTexto = 0, inicioExtenso = 1e9;
    for (const auto& it : pages[0].items) {
        EXPECT_NE(it.name, QString("CONTA")) << "the label CONTA is hidden";
        if (it.name == "TEXTO") fimTexto = qMax(fimTexto, it.rect.bottom());
        if (it.name == "EXTENSO") inicioExtenso = qMin(inicioExtenso, it.rect.top());
    }
    EXPECT_GT(fimTexto, 0);
    // The 0.01 allows for rounding in the computed rectangles.
    EXPECT_GE(inicioExtenso + 0.01, fimTexto);
}

TEST(TermoConferenciaCaixa, LongSignatoriesAndAmountsWrapWithoutOverlapping) {
    struct Caso {
        const char* nome;
        bool longos;        // names and positions that fill their columns
        const char* saldo;  // cash entered on 31 March besides the fixture's
    };
    const Caso casos[] = {
        {"nomes curtos", false, "0"},
        {"nomes e cargos longos", true, "0"},
        {"valor de muitas palavras", true, "987654321.99"},
    };
    // Each case starts from a fresh database, because the UPDATE and the extra movement would
    // otherwise carry over to the next case.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Termo f;
        if (c.longos)
            f.t.db().execute("UPDATE CADCLI SET PREN = ?, PRE = ?, DFIN = ?, DFI = ?, CONN = ?, CON = ?",
                             {"MARIA APARECIDA DOS SANTOS GUIMARÃES DE ALBUQUERQUE E SILVA",
                              "PREFEITA MUNICIPAL DE SÃO JOSÉ DO SUL EM EXERCÍCIO",
                              "JOSÉ CARLOS FERREIRA DA CUNHA BITTENCOURT NASCIMENTO FILHO",
                              "SECRETÁRIO MUNICIPAL DE ADMINISTRAÇÃO E FINANÇAS",
                              "ANA LÚCIA MAGALHÃES VASCONCELOS DE OLIVEIRA CAVALCANTI",
                              "CONTADORA RESPONSÁVEL - CRC MS-044565/O-1 - MATRIZ"});
        // Adds a credit to CX-1 on 31 March. With 987654321.99 the written-out amount runs to many
        // words and must wrap without overlapping the signatures.
        f.t.db().execute("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('CX-1', ?, ?, 0)",
                         {QDate(2016, 3, 31), Money::parse(c.saldo)});
        CatalogoBalancetes cat = f.catalogo(3);
        ScriptedInteraction ui;
        const auto pages = report::ReportPrinter::layout(*TermoConferenciaCaixa::montar(cat, ui));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(textosSobrepostos(pages[0]), QStringList());
        EXPECT_EQ(textosForaDaCaixa(pages[0]), QStringList());

        // Under each signature line the name, then the position right below
        // it; the three positions stay on one row, however many lines the
        // names above them take.
        report::TextStyle assinatura;
        assinatura.size = 8;
        // One line of 8-point text is the largest gap allowed between a name and the position
        // under it.
        const double linha = report::TextMeasure().lineHeight(assinatura);
        double topoCargo = -1;
        for (const char* q : {"AUTORIDADE", "FINANCA", "CONTADOR"}) {
            double fimNome = 0, inicioCargo = 1e9, fimLinha = 0;
            for (const auto& it : pages[0].items) {
                if (it.name == QString("NOME_") + q) fimNome = qMax(fimNome, it.rect.bottom());
                if (it.name == QString("CARGO_") + q) inicioCargo = qMin(inicioCargo, it.rect.top());
                if (it.name == QString("LINHA_") + q) fimLinha = it.line.y1();
            }
            // The name must start below its signature line. Only the line's first y is read.
            EXPECT_GT(fimNome, fimLinha) << q;
            EXPECT_GE(inicioCargo + 0.01, fimNome) << q;
            EXPECT_LT(inicioCargo - fimNome, linha) << q;
            if (topoCargo < 0) topoCargo = inicioCargo;
            // The first position's top becomes the reference, and the other two must sit on the
            // same row within 0.01.
            EXPECT_NEAR(inicioCargo, topoCargo, 0.01) << q;
        }
    }
}

TEST(TermoConferenciaCaixa, SubtitleHiddenForAnEntityWithItsOwnHeader) {
    Termo f;
    CatalogoBalancetes cat = f.catalogo(3, 2);
    // Entity 2 prints under its own name (MNOME 'T'), so the subtitle is empty. Its accountant
    // position was inserted as null, so CARGO_CONTADOR comes back empty.
    const report::ReportTable d = TermoConferenciaCaixa::dados(cat);
    ASSERT_EQ(d.rowCount(), 1);
    EXPECT_EQ(d.value(0, "NOME_ENTIDADE").toText(), QString("CÂMARA MUNICIPAL DE SÃO JOSÉ"));
    EXPECT_EQ(d.value(0, "SUBTITULO").toText(), QString());
    EXPECT_EQ(d.value(0, "CARGO_CONTADOR").toText(), QString());
    EXPECT_EQ(d.value(0, "SALDO").toDecimal(), Money::parse("345.10"));
}

TEST(LayoutTermo, FileRoundTripAndTheSavedLayoutIsUsed) {
    Termo f;
    LayoutTermo l = LayoutTermo::padrao();
    const int texto = l.indice("TEXTO");
    ASSERT_GE(texto, 0);
    // <nome> is filled from the CONTA element's text, so setting that to "Caixa Geral" shows up in
    // the printed sentence.
    l.setTexto(texto, "Conferido o <nome> de <mes>/<ano> pela comissão.");
    report::TextStyle s = l.elemento(texto).estilo;
    s.size = 13;
    s.bold = true;
    l.setEstilo(texto, s);
    l.redimensionar(texto, QSizeF(150, 15));
    l.mover(texto, QPointF(5, 3));
    l.setTexto(l.indice("CONTA"), "Caixa Geral");

    LayoutTermo lido;
    ASSERT_EQ(LayoutTermo::ler(l.gravar(), &lido), LayoutTermo::Leitura::Ok);
    // The bytes written after reading back must equal the original bytes, so nothing is lost in
    // the round trip.
    EXPECT_EQ(lido.gravar(), l.gravar());
    EXPECT_EQ(lido.elemento(texto).estilo.size, 13);
    EXPECT_TRUE(lido.elemento(texto).estilo.bold);
    EXPECT_EQ(lido.elemento(texto).ret, QRectF(5, 3, 150, 15));

    CatalogoBalancetes cat = f.catalogo(3);
    // Saved where the catalogue looks for the layout, so montar must use it silently in place of
    // the built-in text.
    ASSERT_TRUE(l.salvar(cat.arquivoTermo()));
    ScriptedInteraction ui;
    const auto r = TermoConferenciaCaixa::montar(cat, ui);
    EXPECT_TRUE(ui.messages.empty());
    const QString t = f.texto(report::ReportPrinter::layout(*r));
    EXPECT_TRUE(t.contains("Conferido o Caixa Geral de Março/2016 pela comissão."));
    EXPECT_FALSE(t.contains("Nesta data"));
}

TEST(LayoutTermo, UnreadableOrNewerFilesFallBackToTheBuiltInLayout) {
    // Each damaged variant changes one key or value in a valid saved layout: a renamed field, a
    // negative height, an unknown band, or a size stored as text.
    const QByteArray valido = LayoutTermo::padrao().gravar();
    QByteArray semLargura = valido;
    semLargura.replace("\"largura\"", "\"larg\"");
    QByteArray negativa = valido;
    negativa.replace("\"altura\": 7", "\"altura\": -7");
    QByteArray faixaDesconhecida = valido;
    faixaDesconhecida.replace("\"faixa\": \"detalhe\"", "\"faixa\": \"rodape\"");
    QByteArray tamanhoTexto = valido;
    tamanhoTexto.replace("\"tamanho\": 14", "\"tamanho\": \"14\"");
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        LayoutTermo::Leitura leitura;
    };
    const Caso casos[] = {
        {"vazio", QByteArray(), LayoutTermo::Leitura::Danificado},
        {"texto qualquer", QByteArray("TERMO\x01\x02 layout antigo"), LayoutTermo::Leitura::Danificado},
        {"cortado", valido.left(valido.size() / 2), LayoutTermo::Leitura::Danificado},
        {"outro formato", QByteArray(R"({"formato":"OUTRO","versao":1})"), LayoutTermo::Leitura::Danificado},
        {"sem versao", QByteArray(R"({"formato":"TERMO.LAY"})"), LayoutTermo::Leitura::Danificado},
        {"versao zero", QByteArray(R"({"formato":"TERMO.LAY","versao":0})"), LayoutTermo::Leitura::Danificado},
        {"sem largura", semLargura, LayoutTermo::Leitura::Danificado},
        {"altura negativa", negativa, LayoutTermo::Leitura::Danificado},
        {"faixa desconhecida", faixaDesconhecida, LayoutTermo::Leitura::Danificado},
        {"tamanho em texto", tamanhoTexto, LayoutTermo::Leitura::Danificado},
        {"versao nova", QByteArray(R"({"formato":"TERMO.LAY","versao":2,"novidade":[]})"), LayoutTermo::Leitura::VersaoNova},
    };
    const QString pasta = freshDir("layouts");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A null target means ler only classifies the bytes.
        EXPECT_EQ(LayoutTermo::ler(c.conteudo, nullptr), c.leitura);
        const QString arquivo = pasta + "/TERMO.LAY";
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        ScriptedInteraction ui;
        const LayoutTermo l = LayoutTermo::carregar(arquivo, ui);
        // Whatever the failure, the layout loaded must equal the built-in one byte for byte, with
        // exactly one warning. Only a newer version mentions "versão mais nova".
        EXPECT_EQ(l.gravar(), valido);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].icon, Interaction::Icon::Warning);
        EXPECT_TRUE(ui.messages[0].text.endsWith("Será usado o Layout Padrão."));
        EXPECT_EQ(ui.messages[0].text.contains("versão mais nova"), c.leitura == LayoutTermo::Leitura::VersaoNova);
    }
    ScriptedInteraction ui;
    // A file that does not exist is not an error: the built-in layout is used without any message.
    LayoutTermo::carregar(pasta + "/NAOEXISTE.LAY", ui);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(LayoutTermo, DesignerEditsStayInsideTheBand) {
    LayoutTermo l = LayoutTermo::padrao();
    const int nome = l.indice("NOME_ENTIDADE");  // heading band, 30 mm high, element 180 x 7
    // The band is 30 high and the element 180 x 7, so y clamps to 30 - 7 = 23. x stays 0 because
    // the element fills the band's width.
    l.mover(nome, QPointF(50, 100));
    EXPECT_EQ(l.elemento(nome).ret.topLeft(), QPointF(0, 23));  // as wide as the band: x stays 0
    // A height of 0 is raised to a minimum of 1.
    l.redimensionar(nome, QSizeF(60, 0));
    EXPECT_EQ(l.elemento(nome).ret.size(), QSizeF(60, 1));
    l.mover(nome, QPointF(150, -4));
    // After shrinking to 60 wide, x clamps to 180 - 60 = 120, and y of -4 clamps to 0.
    EXPECT_EQ(l.elemento(nome).ret.topLeft(), QPointF(120, 0));
    l.redimensionar(nome, QSizeF(500, 500));
    // From (120, 0), the size is capped to the room left in the band: 180 - 120 = 60 wide and 30 -
    // 0 = 30 high.
    EXPECT_EQ(l.elemento(nome).ret.size(), QSizeF(60, 30));

    const QString coluna = l.elemento(nome).texto;
    l.setTexto(nome, "outra coluna");  // a data field keeps its column
    EXPECT_EQ(l.elemento(nome).texto, coluna);
    l.setVisivel(nome, false);
    EXPECT_FALSE(l.elemento(nome).visivel);

    l.setAlturaFaixa(LayoutTermo::Faixa::Detalhe, 1);
    // A detail band height of 1 comes back as 5.
    EXPECT_EQ(l.alturaFaixa(LayoutTermo::Faixa::Detalhe), 5);
}
