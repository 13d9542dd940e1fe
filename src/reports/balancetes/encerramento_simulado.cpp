/*
 * Simulates closing entries as a list of `LancamentoSimulado`. The public rules turn figures into
 * entries: `transferirResultado` handles kind 35 and `fecharExercicio` handles kind 36. Both post
 * through `debito`, `credito` and `cabecalho`, which all end in `lancar`. `lancar` stamps each
 * entry with the end date, the current kind `m_ie`, the current group `m_imp` and a running
 * sequence. Each rule sets its own kind and group before posting, and the sequence is shared by
 * every rule called on the object, in call order. The static `dadosTransferencia` and
 * `dadosFechamento` gather the figures from the aggregated journal and, for the closing, from the
 * commitments and payments in the database.
 */
#include "reports/balancetes/encerramento_simulado.h"

#include "reports/report_table.h"

namespace prestador::balancetes {

namespace {

const QString kResultado = QStringLiteral("391101");
const QString kAtivoRealLiquido = QStringLiteral("361101");
const QString kPassivoDescoberto = QStringLiteral("351101");
const QString kApuracao = QStringLiteral("491101");

// "0.00" as the workstation writes it: decimal comma, no thousands.
QString valorTexto(const Money& v) {
    return v.toString(2, QLatin1Char(','));
}

}  // namespace

EncerramentoSimulado::EncerramentoSimulado(const QDate& fim) : m_fim(fim) {}

void EncerramentoSimulado::lancar(LancamentoSimulado l) {
    // A line of nothing is not posted (a result of zero moves nothing).
    if (!l.cabecalho() && l.debit.isZero() && l.credi.isZero()) return;
    // Date, kind and group are always overwritten here, so callers fill only the account, amount
    // and texts. The sequence advances only for posted lines, so dropped zero lines leave no gaps.
    l.datae = m_fim;
    l.ie = m_ie;
    l.imp = m_imp;
    l.seq = m_seq++;
    m_lancamentos.push_back(std::move(l));
}

void EncerramentoSimulado::cabecalho(const QString& sistema) {
    LancamentoSimulado l;
    l.titco = sistema;
    lancar(std::move(l));
}

void EncerramentoSimulado::debito(const QString& balco, const Money& valor, int histo, const QString& discri,
                                  const QString& tipo) {
    LancamentoSimulado l;
    l.balco = balco;
    l.histo = histo;
    l.debit = valor;
    l.discri = discri;
    l.tipo = tipo;
    lancar(std::move(l));
}

void EncerramentoSimulado::credito(const QString& balco, const Money& valor, int histo, const QString& discri,
                                   const QString& tipo) {
    LancamentoSimulado l;
    l.balco = balco;
    l.histo = histo;
    l.credi = valor;
    l.discri = discri;
    l.tipo = tipo;
    lancar(std::move(l));
}

void EncerramentoSimulado::transferirResultado(const DadosTransferencia& d) {
    const Money& S = d.S;
    const Money& Q = d.Q;
    const Money& M = d.M;
    // M splits into a non-negative surplus P and deficit N: M = -150 gives P = 0 and N = 150; M =
    // 200 gives P = 200 and N = 0.
    const Money P = M >= Money() ? M : Money();
    const Money N = M < Money() ? -M : Money();
    const Money zero;
    // Patrimonial entries are grouped under 700 and the economic ones under 701.
    m_ie = 35;
    m_imp = 700;
    cabecalho(QStringLiteral("SISTEMA PATRIMONIAL"));

    // A deficit (N) and a surplus (P) are each transferred once, by the first
    // rule that fits the opening balances: when both the net assets (Q) and
    // the uncovered liabilities (S) have a balance, more than one rule would
    // fit and the same result would be posted twice.
    if (N != zero) {
        // Trace with N = 100 and Q = 0: if S = 300, the second rule posts 100 against 351101
        // (histories 496/467). If S = 40, the third rule splits the 100 into 40 against 351101 and
        // 60 against 361101.
        if (Q > zero) {
            debito(kResultado, N, 466);
            credito(kAtivoRealLiquido, N, 468);
        } else if (S != zero && N < S) {
            debito(kResultado, N, 496);
            credito(kPassivoDescoberto, N, 467);
        } else if (S != zero && N > S) {
            debito(kResultado, S, 465);
            debito(kResultado, N - S, 466);
            credito(kPassivoDescoberto, S, 467);
            credito(kAtivoRealLiquido, N - S, 482);
        } else if (Q + S == zero) {
            debito(kResultado, N, 466);
            credito(kAtivoRealLiquido, N, 468);
        }
    }
    if (P != zero) {
        // With P = 200 and Q = 500 the whole 200 goes against 361101. With P = 300 and Q = 100,
        // 100 goes against 361101 and the remaining 200 against 351101.
        if (Q > zero && Q > P) {
            credito(kResultado, P, 484);
            debito(kAtivoRealLiquido, P, 494);
        } else if (Q > zero && Q < P) {
            credito(kResultado, Q, 493);
            debito(kAtivoRealLiquido, Q, 495);
            credito(kResultado, P - Q, 484);
            debito(kPassivoDescoberto, P - Q, 482);
        } else if (S != zero || Q + S == zero) {
            credito(kResultado, P, 484);
            debito(kPassivoDescoberto, P, 482);
        }
    }

    m_imp = 701;
    cabecalho(QStringLiteral("SISTEMA ECONOMICO"));
    // 491101 is closed against 451101 or 461101 by the sign of M. When M is zero both lines carry
    // zero and `lancar` drops them, leaving only the header.
    if (M >= zero) {
        credito(kApuracao, M, 492);
        debito(QStringLiteral("451101"), M, 491);
    } else {
        debito(kApuracao, -M, 469);
        credito(QStringLiteral("461101"), -M, 470);
    }
}

void EncerramentoSimulado::fecharExercicio(const DadosFechamento& d) {
    const Money zero;
    // Budget entries take group 800, patrimonial 801, and financial the next number. That is 802
    // after a patrimonial part, or 801 when K is zero and that part is skipped.
    m_ie = 36;
    m_imp = 800;
    cabecalho(QStringLiteral("SISTEMA ORCAMENTARIO"));
    // Only positive balances are posted, each against its own account with history 471.
    for (const auto& [balco, saldo] : d.creditosDisponiveis)
        if (saldo > zero) debito(balco, saldo, 471);
    for (const auto& [balco, saldo] : d.receitasARealizar)
        if (saldo > zero) credito(balco, saldo, 471);
    if (d.temReceitaARealizar) {
        debito(QStringLiteral("163101"), d.E, 472);
        credito(QStringLiteral("153101"), d.E, 473);
    }
    const QString texto = QStringLiteral(
                              "Valor transf. da conta 153101-Receita Arrecadada, resultado da exec financ/orcam a saber: "
                              "Receita Arrec:") +
                          valorTexto(d.H) + QStringLiteral(" Despesa Realizd:") + valorTexto(d.E);
    // Trace with E = 1000 and H = 800: 200 is credited to 142101 with the text ending "Deficit
    // Verif:200,00" and debited to 153101. When E equals H both lines are zero and dropped.
    if (d.E >= d.H) {
        credito(QStringLiteral("142101"), d.E - d.H, 0, texto + QStringLiteral("  Deficit Verif:") + valorTexto(d.E - d.H));
        debito(QStringLiteral("153101"), d.E - d.H, 477);
    } else {
        debito(QStringLiteral("132101"), d.H - d.E, 0, texto + QStringLiteral("  Superav Verif:") + valorTexto(d.H - d.E));
        credito(QStringLiteral("153101"), d.H - d.E, 476);
    }

    if (d.K != zero) {
        m_imp = 801;
        cabecalho(QStringLiteral("SISTEMA PATRIMONIAL"));
        debito(QStringLiteral("325101"), d.K, 0);
        // The three accounts and texts follow the order of `restos`: pass 1, 2, 3 at indexes 0, 1,
        // 2.
        static const char* const contas[3] = {"321102", "321104", "321105"};
        static const char* const textos[3] = {"Parte transf. da conta 325101", "Parte transf. da conta 325101",
                                              "Empenhada no exercício"};
        for (int passo = 0; passo < 3; ++passo) {
            for (const RestoPorTipo& r : d.restos[passo]) {
                // The remainder is rounded to cents before the zero test, so a sub-cent residue
                // posts nothing.
                const Money resto = (r.empenhado - r.pago).rounded(2);
                if (resto.isZero()) continue;
                credito(QLatin1String(contas[passo]), resto, 0, QString::fromUtf8(textos[passo]), r.tipo.toText());
            }
        }
    }

    if (d.B != zero) {
        ++m_imp;
        cabecalho(QStringLiteral("SISTEMA FINANCEIRO"));
        debito(QStringLiteral("242101"), d.B, 0, QStringLiteral("Saldo desta conta transferido para conta 241101"));
        credito(QStringLiteral("241101"), d.B, 0, QStringLiteral("Saldo Transferido da conta 242101"));
    }
}

EncerramentoSimulado::DadosTransferencia EncerramentoSimulado::dadosTransferencia(const DiarioAgregado& diario,
                                                                                  int faixaAbertura, int faixaAteFim) {
    DadosTransferencia d;
    // The liability and asset figures come from the opening faixa of 1 January, and the result
    // from the faixa up to the end date.
    d.S = diario.conta(kPassivoDescoberto, faixaAbertura).devedor();
    d.Q = diario.conta(kAtivoRealLiquido, faixaAbertura).credor();
    d.M = diario.conta(kApuracao, faixaAteFim).devedor();
    return d;
}

EncerramentoSimulado::DadosFechamento EncerramentoSimulado::dadosFechamento(Database& db, const DiarioAgregado& diario,
                                                                            int faixa, const QDate& fim,
                                                                            const CondicaoPesquisa& entidade) {
    DadosFechamento d;
    for (const char* prefixo : {"1611", "1621"})
        for (const auto& [balco, mov] : diario.contasComPrefixo(QLatin1String(prefixo), faixa))
            d.creditosDisponiveis.push_back({balco, mov.credor()});
    for (const char* prefixo : {"1511", "1521"})
        for (const auto& [balco, mov] : diario.contasComPrefixo(QLatin1String(prefixo), faixa)) {
            d.receitasARealizar.push_back({balco, mov.devedor()});
            // The flag follows any non-zero movement, even when the account's debit balance is not
            // positive and so posts no line.
            if (!mov.zero()) d.temReceitaARealizar = true;
        }
    d.E = diario.conta(QStringLiteral("163101"), faixa).credor();
    d.H = diario.conta(QStringLiteral("153101"), faixa).devedor();
    d.K = diario.conta(QStringLiteral("325101"), faixa).credor();
    d.B = diario.conta(QStringLiteral("242101"), faixa).credor();
    // `restos` is read by `fecharExercicio` only when K is non-zero, so the two database queries
    // are skipped otherwise.
    if (d.K.isZero()) return d;

    // The three passes in one statement per side: each side summed per
    // budget line first (one pass over the commitments or the payments, the
    // dates as ranges on their indexes), then the lines' sums gathered by the
    // pass of the line's economic category, its budget type and the entity
    // of its resource link.
    const QDate inicio(fim.year(), 1, 1);
    // The inner per-ficha query is spliced before the outer WHERE, so its two date placeholders
    // come first and the entity's parameters last; both queries share this list.
    Params params{inicio, fim};
    params.insert(params.end(), entidade.params.begin(), entidade.params.end());
    auto porPasso = [&](const QString& porFicha) {
        return db.query(
            QStringLiteral("SELECT CASE WHEN DESDIS.CATEC IS NULL THEN 0 WHEN DESDIS.CATEC NOT LIKE '3.1%' THEN 1 "
                           "WHEN DESDIS.CATEC LIKE '3.1.90.13%' THEN 3 ELSE 2 END AS PASSO, "
                           "DESDIS.TIPOORC, VINCODIGO.EMPRESA, SUM(X.VALOR) AS VALOR FROM (") +
                porFicha +
                QStringLiteral(") X INNER JOIN DESDIS ON DESDIS.FICHA = X.FICHA"
                               " INNER JOIN VINCODIGO ON VINCODIGO.VINGRUPO = DESDIS.VINGRUPO"
                               " AND VINCODIGO.VINCODIGO = DESDIS.VINCODIGO"
                               " WHERE DESDIS.EXTRA = 'N'") +
                entidade.sql + QStringLiteral(" GROUP BY 1, 2, 3"),
            params);
    };
    // Committed in the exercise up to the end date; paid up to the end date
    // on the commitments of the exercise.
    const Rows empenhado = porPasso(QStringLiteral(
        "SELECT E.FICHA, SUM(E.VADEM) AS VALOR FROM DESPES E WHERE E.DATAE BETWEEN ? AND ? GROUP BY E.FICHA"));
    const Rows pago = porPasso(QStringLiteral(
        "SELECT E.FICHA, SUM(P.VAPAG) AS VALOR FROM VIEWVAPAG P INNER JOIN DESPES E ON E.PKEMP = P.PKEMP"
        " WHERE E.DATAE >= ? AND P.DTPAG <= ? GROUP BY E.FICHA"));
    // Paid amounts merged into the committed rows by type and entity (a
    // missing value matches only a missing value); a payment without a
    // committed row is a row of its own.
    auto juntar = [&](const Rows& rows, bool pagos) {
        for (const Row& r : rows) {
            // Pass 0 (no economic category) and any other value outside 1 to 3 are left out of
            // `restos`.
            const int p = static_cast<int>(r.integer("PASSO"));
            if (p < 1 || p > 3) continue;
            auto& lista = d.restos[p - 1];
            const Value tipo = r.value("TIPOORC");
            const Value empresa = r.value("EMPRESA");
            // The search is linear over the pass's list; `sameKey` decides equality, so rows with
            // a null type or entity still find their pair.
            auto it = std::find_if(lista.begin(), lista.end(), [&](const RestoPorTipo& x) {
                return report::ReportTable::sameKey(x.tipo, tipo) && report::ReportTable::sameKey(x.empresa, empresa);
            });
            if (it == lista.end()) {
                // A new entry starts with both sums at zero, so a payment with no committed row
                // yields a negative remainder in `fecharExercicio`.
                lista.push_back({tipo, empresa, Money(), Money()});
                it = lista.end() - 1;
            }
            (pagos ? it->pago : it->empenhado) += r.money("VALOR");
        }
    };
    // Committed rows go in first so that each paid row merges into the entry its commitment
    // created.
    juntar(empenhado, false);
    juntar(pago, true);
    return d;
}

}  // namespace prestador::balancetes
