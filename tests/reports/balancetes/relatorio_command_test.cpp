/*
 * Runs the built prestador-cli program's relatorio command against a copy of the test municipality
 * and checks its exit status, its error text and the files it writes. Instalacao lays out a data
 * folder and INI the program reads through --ini, rodar launches the program and collects its
 * output, and ler reads back an exported file. The single test walks a table of argument sets and
 * expected statuses. It then checks the --lista output of both catalogues, and finally points the
 * INI at a year with no database. The expected cash figures come straight from the fixture's March
 * balances.
 */
#include "common/ini_file.h"
#include "reports/balancetes/municipio_teste.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

// An installation of the test municipality for the command line program:
// DIR/ZUNA.INI and DIR/dados/ARQ2016/ZUNA2016.FDB.
struct Instalacao {
    // The database is filled in a temporary file, closed, then copied under the year folder the
    // INI's Ano and Caminho_Base_Dados lead to. The inner block ends the temporary database once
    // the copy exists.
    Instalacao() {
        pasta = freshDir("relatorio-cli");
        const QString dados = pasta + "/dados/ARQ2016";
        QDir().mkpath(dados);
        {
            TempDatabase t("relatorio-cli");
            preencherMunicipioTeste(t.db());
            t.close();
            QFile::copy(t.path(), dados + "/ZUNA2016.FDB");
        }
        ini = pasta + "/ZUNA.INI";
        IniFile f(ini);
        f.setValue("ZUNA", "Ano", "2016");
        f.setValue("ZUNA", "Servidor", "");
        f.setValue("ZUNA", "Caminho_Base_Dados", pasta + "/dados/");
        f.setValue("ZUNA", "TERMINAL_SERVICES", "N");
        f.save();
    }
    QString pasta;
    QString ini;
};

struct Resultado {
    // Stays -1 when the process did not end normally, so a crash never matches an expected exit
    // code.
    int status = -1;
    QString saida;
    QString erros;
};

QString programa() {
    return QStringLiteral(PRESTADOR_BINARY_DIR) + "/prestador-cli";
}

// Every run goes through the relatorio subcommand and waits up to 120000 ms, two minutes. Output
// is decoded as UTF-8 for the accented messages checked below.
Resultado rodar(const QStringList& args) {
    QProcess p;
    p.start(programa(), QStringList{"relatorio"} + args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Returns an empty string when the file cannot be opened, so a missing export fails the later
// contains check instead of stopping the test.
QString ler(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

// The expected statuses in the table follow one pattern. 0 means the report was written, 64 means
// the arguments were rejected, 2 means the request was refused with a message, and 3 means a file
// or database could not be reached.
TEST(RelatorioCommand, ExportsTheBuiltReportsAndRefusesByTheRules) {
    // Skips rather than fails when the program was not built in this tree.
    if (!QFileInfo::exists(programa())) GTEST_SKIP() << "prestador-cli não foi compilado";
    Instalacao inst;
    const QString saida = inst.pasta + "/saida";
    QDir().mkpath(saida);
    const QStringList base{"--ini", inst.ini};

    struct Caso {
        const char* nome;
        QStringList args;
        int status;
        const char* arquivo;   // written file, when the run succeeds
        const char* contem;    // text expected in it (CSV) or in the error output
        const char* ausente = nullptr;  // text the file must not hold
    };
    // The CSV cases look for the fixture's end-of-March cash: 1824.95 for all entities, 345.10 for
    // entity 2 alone and 379.60 for link 002/100. "--mes 3" and "--mes 03" are both accepted.
    const Caso casos[] = {
        {"termo consolidado", {"--catalogo", "balancetes", "--item", "9", "--mes", "03", "--csv", "termo.csv"}, 0,
         "termo.csv", "R$1.824,95"},
        {"termo de uma entidade", {"--catalogo", "balancetes", "--item", "9", "--mes", "3", "--entidade", "2", "--csv",
                                   "termo2.csv"}, 0, "termo2.csv", "R$345,10"},
        {"termo de um vínculo", {"--catalogo", "balancetes", "--item", "9", "--mes", "03", "--vinculo", "002/100",
                                 "--csv", "termo3.csv"}, 0, "termo3.csv", "R$379,60"},
        {"termo em PDF", {"--catalogo", "balancetes", "--item", "9", "--mes", "12", "--pdf", "termo.pdf"}, 0,
         "termo.pdf", "%PDF"},
        {"termo em PNG", {"--catalogo", "balancetes", "--item", "9", "--mes", "03", "--png", "termo.png"}, 0,
         "termo.png", "PNG"},
        {"balancete analítico", {"--catalogo", "balancetes", "--item", "13", "--mes", "12", "--csv", "analitico.csv"}, 0,
         "analitico.csv", "DEMONSTRATIVO ANALÍTICO DO MÊS DE DEZEMBRO DE 2016"},
        {"empenhos emitidos", {"--catalogo", "balancetes", "--item", "4", "--mes", "03", "--csv", "emitidos.csv"}, 0,
         "emitidos.csv", "Total de Empenhos Emitidos"},
        {"empenhos pagos", {"--catalogo", "balancetes", "--item", "5", "--mes", "03", "--csv", "pagos.csv"}, 0,
         "pagos.csv", "RELAÇÃO DOS EMPENHOS PAGOS POR SECRETARIAS", "EXTRA ORÇAMENTÁRIOS"},
        {"empenhos pagos com os extra", {"--catalogo", "balancetes", "--item", "5", "--mes", "03",
                                         "--pagamentos-extra", "--csv", "pagos_extra.csv"}, 0,
         "pagos_extra.csv", "RELAÇÃO DOS EMPENHOS EXTRA ORÇAMENTÁRIOS PAGOS NO MÊS"},
        {"pagamentos extra noutro item", {"--catalogo", "balancetes", "--item", "4", "--mes", "03",
                                          "--pagamentos-extra", "--csv", "x.csv"}, 64, nullptr, "--pagamentos-extra"},
        {"relatório ainda não construído", {"--catalogo", "balancetes", "--item", "0", "--mes", "03", "--csv", "x.csv"},
         2, nullptr, "ainda não está disponível"},
        {"receita LRF", {"--catalogo", "lrf", "--item", "0", "--bimestre", "2", "--csv", "receita.csv"}, 0,
         "receita.csv", "1112.02.00.00"},
        {"despesa LRF em planilha", {"--catalogo", "lrf", "--item", "1", "--bimestre", "2", "--entidade", "3",
                                     "--xlsx", "despesa.xlsx"}, 0, "despesa.xlsx", "PK"},
        {"sem mês", {"--catalogo", "balancetes", "--item", "9", "--csv", "x.csv"}, 2, nullptr,
         "Escolha o Mês de Referência !"},
        {"conciliação", {"--catalogo", "balancetes", "--item", "1", "--mes", "03", "--csv", "x.csv"}, 2, nullptr,
         "Para imprimir a Conciliação Bancária"},
        {"entidade inexistente", {"--catalogo", "balancetes", "--item", "9", "--mes", "03", "--entidade", "99",
                                  "--csv", "x.csv"}, 2, nullptr, "Entidade 99"},
        {"vínculo inexistente", {"--catalogo", "balancetes", "--item", "9", "--mes", "03", "--vinculo", "9", "--csv",
                                 "x.csv"}, 2, nullptr, "Não existem vinculos iniciando com 9"},
        {"LRF sem bimestre", {"--catalogo", "lrf", "--item", "0", "--csv", "x.csv"}, 64, nullptr, "--bimestre"},
        {"item fora da lista", {"--catalogo", "balancetes", "--item", "19", "--mes", "03", "--csv", "x.csv"}, 64,
         nullptr, "Item inválido"},
        {"dois destinos", {"--catalogo", "balancetes", "--item", "9", "--mes", "03", "--csv", "x.csv", "--pdf",
                           "x.pdf"}, 64, nullptr, "destino"},
        {"vínculo com curinga", {"--catalogo", "balancetes", "--item", "9", "--mes", "03", "--vinculo", "0%",
                                 "--csv", "x.csv"}, 64, nullptr, "Vínculo inválido"},
        {"anexo ainda não construído", {"--catalogo", "anexos", "--item", "6", "--mes", "03", "--csv", "x.csv"}, 2,
         nullptr, "O ANEXO VII (Demonstrativo Analítico"},
        {"anexo do sistema de pessoal", {"--catalogo", "anexos", "--item", "10", "--pdf", "x.pdf"}, 2, nullptr,
         "Sistema Integrado de Pessoal (SIP)"},
        {"anexo 12 da lei 4.320", {"--catalogo", "anexos", "--item", "38", "--pdf", "x.pdf"}, 2, nullptr,
         "Módulo LC 101"},
        {"anexo fora da lista", {"--catalogo", "anexos", "--item", "39", "--csv", "x.csv"}, 64, nullptr,
         "Item inválido"},
        {"anexos sem vínculo", {"--catalogo", "anexos", "--item", "0", "--vinculo", "1", "--csv", "x.csv"}, 64,
         nullptr, "--vinculo"},
        {"pasta de destino inexistente", {"--catalogo", "balancetes", "--item", "9", "--mes", "03", "--csv",
                                          "nao/existe/x.csv"}, 3, nullptr, "x.csv"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList args = base + c.args;
        // Rewrites the path after each output option to sit under saida. The i + 1 bound stops a
        // trailing option from reading past the list. The missing-folder case thus becomes
        // saida/nao/existe/x.csv, which the program cannot create, giving status 3.
        for (int i = 0; i + 1 < args.size(); ++i)
            if (args[i] == "--csv" || args[i] == "--pdf" || args[i] == "--xlsx" || args[i] == "--png") args[i + 1] = saida + "/" + args[i + 1];
        const Resultado r = rodar(args);
        // Prints the program's error output when the status differs, which is usually the only
        // clue to the cause.
        EXPECT_EQ(r.status, c.status) << r.erros.toStdString();
        if (c.arquivo) {
            const QString conteudo = ler(saida + "/" + c.arquivo);
            EXPECT_TRUE(conteudo.contains(c.contem)) << conteudo.left(400).toStdString();
            // Lets a case assert that something is absent, as with the paid-commitments report,
            // whose extra-budgetary section appears only with --pagamentos-extra.
            if (c.ausente) EXPECT_FALSE(conteudo.contains(c.ausente)) << c.ausente;
        } else {
            EXPECT_TRUE(r.erros.contains(c.contem)) << r.erros.toStdString();
        }
    }
    // Entries still to be built are refused by the rules too.
    const Resultado lista = rodar({"--lista", "--catalogo", "balancetes"});
    EXPECT_EQ(lista.status, 0);
    EXPECT_TRUE(lista.saida.contains("Termo de conferência de Caixa"));
    // Item 18 is tried only when the list marks some entry as still to be built, and must then be
    // refused with status 2.
    if (lista.saida.contains("[a construir]")) {
        const Resultado r = rodar(base + QStringList{"--catalogo", "balancetes", "--item", "18", "--mes", "03", "--csv",
                                                     saida + "/x.csv"});
        EXPECT_EQ(r.status, 2);
    }

    const Resultado anexos = rodar({"--lista", "--catalogo", "anexos"});
    EXPECT_EQ(anexos.status, 0);
    // 11 message-only entries plus 28 built or to-be-built make 39 annexes, numbered 0 to 38,
    // which is why item 39 above is rejected as invalid.
    EXPECT_EQ(anexos.saida.count("[só mensagem]"), 11);
    EXPECT_EQ(anexos.saida.count("[a construir]") + anexos.saida.count("[construído]"), 28);
    EXPECT_TRUE(anexos.saida.contains("ANEXO 12 - LEI 4320/64"));

    // No database where the configuration says: an error.
    IniFile f(inst.ini);
    // With the year set to 2099, no database exists under the data folder for that year, so the
    // run must end with status 3.
    f.setValue("ZUNA", "Ano", "2099");
    f.save();
    const Resultado semBanco = rodar(base + QStringList{"--catalogo", "balancetes", "--item", "9", "--mes", "03",
                                                        "--csv", saida + "/y.csv"});
    EXPECT_EQ(semBanco.status, 3);
}
