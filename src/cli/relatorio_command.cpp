#include "cli/cli.h"
#include "cli/cli_support.h"
#include "data/data_module.h"
#include "data/installation.h"
#include "reports/annexes35/catalogo_anexos.h"
#include "reports/annexes35/entradas_anexos35.h"
#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/empenhos_pagos.h"
#include "reports/balancetes/entradas_balancetes.h"
#include "reports/lrf/catalogo_lrf.h"
#include "reports/report_file_error.h"
#include "reports/report_printer.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace prestador::cli {

namespace {

void listar(QTextStream& out, const QString& catalogo) {
    if (catalogo.isEmpty() || catalogo == QLatin1String("balancetes")) {
        out << "Balancetes Mensais (--catalogo balancetes --mes MM):\n";
        for (const balancetes::EntradaBalancete& e : balancetes::entradasBalancetes()) {
            const QString situacao = !e.construida() ? QStringLiteral("a construir")
                                     : e.acao == balancetes::EntradaBalancete::Acao::Relatorio
                                         ? QStringLiteral("construído")
                                     : e.acao == balancetes::EntradaBalancete::Acao::Mensagem
                                         ? QStringLiteral("só mensagem")
                                         : QStringLiteral("janela própria");
            out << QStringLiteral("  %1  %2  %3  [%4]\n")
                       .arg(e.posicao, 2)
                       .arg(e.anexo, -13)
                       .arg(e.demonstrativo, -50)
                       .arg(situacao);
        }
    }
    if (catalogo.isEmpty() || catalogo == QLatin1String("anexos")) {
        out << "Prestação de Contas Mensal - Instrução Normativa 035/2011 (--catalogo anexos [--mes MM]):\n";
        for (const anexos35::EntradaAnexo& e : anexos35::entradasAnexos35()) {
            const QString situacao = e.mensagem()      ? QStringLiteral("só mensagem")
                                     : e.construida() ? QStringLiteral("construído")
                                                      : QStringLiteral("a construir");
            out << QStringLiteral("  %1  %2  %3  [%4]\n")
                       .arg(e.posicao, 2)
                       .arg(e.anexo, -22)
                       .arg(e.demonstrativo, -50)
                       .arg(situacao);
        }
    }
    if (catalogo.isEmpty() || catalogo == QLatin1String("lrf")) {
        out << "LRF - Simples (--catalogo lrf --bimestre B):\n";
        for (const lrf::EntradaLrf& e : lrf::entradasLrf())
            out << QStringLiteral("  %1  %2  %3  [%4]\n")
                       .arg(e.posicao, 2)
                       .arg(e.impressos, -13)
                       .arg(e.tipo, -50)
                       .arg(e.montar ? QStringLiteral("construído") : QStringLiteral("a construir"));
    }
}

// The entry that asks whether to print the extra-budgetary payments too.
constexpr int ItemEmpenhosPagos = 5;

struct Saida {
    QString tipo;
    QString arquivo;
};

}  // namespace

int relatorioCommand(const QStringList& args) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Gera um relatório dos catálogos Balancetes Mensais, Prestação de Contas "
                                               "Mensal (anexos) ou LRF - Simples em arquivo, sem janelas."));
    p.addHelpOption();
    addIniOption(p);
    p.addOption({QStringLiteral("catalogo"), QStringLiteral("balancetes, anexos ou lrf."), QStringLiteral("catalogo")});
    p.addOption({QStringLiteral("item"), QStringLiteral("Posição do relatório na lista (veja --lista)."),
                 QStringLiteral("N")});
    p.addOption({QStringLiteral("mes"),
                 QStringLiteral("Mês de referência, 01 a 12 (balancetes; anexos, onde janeiro vem escolhido)."),
                 QStringLiteral("MM")});
    p.addOption({QStringLiteral("data-impressao"), QStringLiteral("Imprime a data de impressão nos anexos.")});
    p.addOption({QStringLiteral("bimestre"), QStringLiteral("Bimestre de referência, 1 a 6 (lrf)."), QStringLiteral("B")});
    p.addOption({QStringLiteral("entidade"), QStringLiteral("Código da entidade (sem ele: consolidado)."),
                 QStringLiteral("N")});
    p.addOption({QStringLiteral("vinculo"), QStringLiteral("Vínculo de receita/despesa: GRUPO ou GRUPO/CODIGO."),
                 QStringLiteral("GRUPO[/CODIGO]")});
    p.addOption({QStringLiteral("pdf"), QStringLiteral("Grava em PDF."), QStringLiteral("arquivo")});
    p.addOption({QStringLiteral("xlsx"), QStringLiteral("Grava em planilha XLSX."), QStringLiteral("arquivo")});
    p.addOption({QStringLiteral("csv"), QStringLiteral("Grava em CSV."), QStringLiteral("arquivo")});
    p.addOption({QStringLiteral("png"),
                 QStringLiteral("Grava as páginas em PNG (com mais de uma página: arquivo_1.png, arquivo_2.png ...)."),
                 QStringLiteral("arquivo")});
    p.addOption({QStringLiteral("pagamentos-extra"),
                 QStringLiteral("Item 5 (Empenhos Pagos): responde Sim a \"") + balancetes::EmpenhosPagos::perguntaExtra() +
                     QStringLiteral("\" e imprime também os pagamentos extra-orçamentários.")});
    p.addOption({QStringLiteral("lista"), QStringLiteral("Lista os relatórios e quais estão construídos.")});
    if (const auto status = parseArguments(p, args)) return *status;
    QTextStream err(stderr);
    QTextStream out(stdout);
    const QString catalogo = p.value(QStringLiteral("catalogo"));
    if (!catalogo.isEmpty() && catalogo != QLatin1String("balancetes") && catalogo != QLatin1String("lrf") &&
        catalogo != QLatin1String("anexos")) {
        err << "Catálogo inválido: " << catalogo << " (use balancetes, anexos ou lrf)\n";
        return BadArguments;
    }
    if (p.isSet(QStringLiteral("lista"))) {
        listar(out, catalogo);
        return Ok;
    }

    // Arguments.
    auto falta = [&](const char* o) {
        err << "Informe --" << o << "\n";
        return BadArguments;
    };
    if (!p.isSet(QStringLiteral("ini"))) return falta("ini");
    if (!useIniOption(p, true)) return BadArguments;
    if (catalogo.isEmpty()) return falta("catalogo");
    if (!p.isSet(QStringLiteral("item"))) return falta("item");
    const bool lrf = catalogo == QLatin1String("lrf");
    const bool anexos = catalogo == QLatin1String("anexos");
    bool ok = false;
    const int item = p.value(QStringLiteral("item")).toInt(&ok);
    const int itens = lrf      ? static_cast<int>(lrf::entradasLrf().size())
                      : anexos ? static_cast<int>(anexos35::entradasAnexos35().size())
                               : static_cast<int>(balancetes::entradasBalancetes().size());
    if (!ok || item < 0 || item >= itens) {
        err << "Item inválido: " << p.value(QStringLiteral("item")) << " (0 a " << itens - 1 << ")\n";
        return BadArguments;
    }
    int mes = 0, bimestre = 0;
    if (lrf) {
        if (!p.isSet(QStringLiteral("bimestre"))) return falta("bimestre");
        bimestre = p.value(QStringLiteral("bimestre")).toInt(&ok);
        if (!ok || bimestre < 1 || bimestre > 6) {
            err << "Bimestre inválido: " << p.value(QStringLiteral("bimestre")) << " (1 a 6)\n";
            return BadArguments;
        }
        if (p.isSet(QStringLiteral("vinculo")) || p.isSet(QStringLiteral("mes"))) {
            err << "--vinculo e --mes não se aplicam ao catálogo lrf\n";
            return BadArguments;
        }
    } else {
        if (p.isSet(QStringLiteral("bimestre"))) {
            err << "--bimestre só se aplica ao catálogo lrf\n";
            return BadArguments;
        }
        if (anexos && p.isSet(QStringLiteral("vinculo"))) {
            err << "--vinculo não se aplica ao catálogo anexos\n";
            return BadArguments;
        }
        if (anexos && !p.isSet(QStringLiteral("mes"))) mes = 1;  // the window opens on January
        if (p.isSet(QStringLiteral("mes"))) {
            mes = p.value(QStringLiteral("mes")).toInt(&ok);
            if (!ok || mes < 1 || mes > 12) {
                err << "Mês inválido: " << p.value(QStringLiteral("mes")) << " (01 a 12)\n";
                return BadArguments;
            }
        }
    }
    const bool pagamentosExtra = p.isSet(QStringLiteral("pagamentos-extra"));
    if (pagamentosExtra && (lrf || anexos || item != ItemEmpenhosPagos)) {
        err << "--pagamentos-extra só se aplica ao item " << ItemEmpenhosPagos << " do catálogo balancetes\n";
        return BadArguments;
    }
    int entidade = -1;
    if (p.isSet(QStringLiteral("entidade"))) {
        entidade = p.value(QStringLiteral("entidade")).toInt(&ok);
        if (!ok || entidade < 0) {
            err << "Entidade inválida: " << p.value(QStringLiteral("entidade")) << "\n";
            return BadArguments;
        }
    }
    QString grupo, codigo;
    if (p.isSet(QStringLiteral("vinculo"))) {
        static const QRegularExpression forma(QStringLiteral("^([0-9]{1,3})(?:/([0-9]{1,3}))?$"));
        const auto m = forma.match(p.value(QStringLiteral("vinculo")));
        if (!m.hasMatch()) {
            err << "Vínculo inválido: " << p.value(QStringLiteral("vinculo")) << " (GRUPO ou GRUPO/CODIGO, até 3 "
                << "dígitos cada)\n";
            return BadArguments;
        }
        grupo = m.captured(1);
        codigo = m.captured(2);
    }
    std::vector<Saida> saidas;
    for (const char* tipo : {"pdf", "xlsx", "csv", "png"})
        if (p.isSet(QLatin1String(tipo))) saidas.push_back({QString::fromLatin1(tipo).toUpper(), p.value(QLatin1String(tipo))});
    if (saidas.size() != 1) {
        err << "Informe um (e só um) destino: --pdf, --xlsx, --csv ou --png\n";
        return BadArguments;
    }

    ConsoleMessages ui;
    if (pagamentosExtra) ui.respondidasSim << balancetes::EmpenhosPagos::perguntaExtra();
    try {
        const DatabaseSession session(ui);
        if (!session.ok()) return Failed;
        Database& db = DM().Conexao();
        const int ano = DM().ExercicioAtual().toInt();

        QString nomeEntidade;
        if (entidade >= 0) {
            const Rows r = db.query(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = ?"), {entidade});
            if (r.empty()) {
                err << "Entidade " << entidade << " não encontrada.\n";
                return Stopped;
            }
            nomeEntidade = r.first().text("NOME");
        }
        auto escolherEntidade = [&](balancetes::FiltroEntidade& f) {
            if (entidade < 0) return;
            f.porEntidade();
            f.escolher(QString::number(entidade), nomeEntidade);
        };

        std::optional<report::Report> relatorio;
        if (anexos) {
            anexos35::CatalogoAnexos cat(db, ano);
            cat.escolherMes(mes);
            escolherEntidade(cat.filtroEntidade());
            cat.setDataImpressao(p.isSet(QStringLiteral("data-impressao")));
            const anexos35::EntradaAnexo* e = anexos35::entradaAnexo35(item);
            if (!cat.validar(ui)) return Stopped;
            if (!e->construida()) {
                err << anexos35::naoDisponivel(*e) << "\n";
                return Stopped;
            }
            anexos35::CatalogoAnexos::Execucao x = cat.clicar(item, ui);
            if (x.mostrarOpcoesBalancete) x = cat.gerar(item, ui);
            relatorio = std::move(x.relatorio);
        } else if (lrf) {
            lrf::CatalogoLrf cat(db, ano);
            cat.escolherBimestre(bimestre);
            escolherEntidade(cat.filtroEntidade());
            if (!cat.validar(ui)) return Stopped;
            relatorio = cat.executar(item);
        } else {
            balancetes::CatalogoBalancetes cat(db, ano, CaminhoDB(QStringLiteral("D")));
            cat.escolherMes(mes);
            escolherEntidade(cat.filtroEntidade());
            if (!grupo.isEmpty()) {
                cat.setGrupo(grupo);
                if (cat.sairGrupo(ui)) return Stopped;
                cat.setCodigo(codigo);
                if (cat.sairCodigo(ui)) return Stopped;
            }
            const balancetes::EntradaBalancete* e = balancetes::entradaBalancete(item);
            if (!cat.validar(item, ui)) return Stopped;
            if (!e->construida()) {
                err << balancetes::naoDisponivel(*e) << "\n";
                return Stopped;
            }
            if (e->acao == balancetes::EntradaBalancete::Acao::Dialogo) {
                err << "O relatório \"" << e->demonstrativo << "\" é emitido pela sua própria janela.\n";
                return Stopped;
            }
            relatorio = cat.executar(item, ui).relatorio;
        }
        if (!relatorio) {
            if (ui.count == 0) err << "Nada a imprimir.\n";
            return Stopped;
        }
        const Saida& s = saidas.front();
        if (s.tipo == QLatin1String("PNG")) {
            for (const QString& arquivo : report::ReportPrinter::writePng(*relatorio, s.arquivo)) out << arquivo << "\n";
        } else {
            report::ReportPrinter::exportToFile(*relatorio, s.tipo, s.arquivo);
            out << s.arquivo << "\n";
        }
        return Ok;
    } catch (const report::ReportFileError& e) {
        err << e.message() << "\n";
    } catch (const DbError& e) {
        err << "Erro no banco de dados: " << e.message() << "\n";
    } catch (const std::exception& e) {
        err << "Erro: " << QString::fromUtf8(e.what()) << "\n";
    }
    return Failed;
}

}  // namespace prestador::cli
