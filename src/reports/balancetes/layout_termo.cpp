#include "reports/balancetes/layout_termo.h"

#include "reports/text_measure.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>

namespace prestador::balancetes {

namespace {

using Elemento = LayoutTermo::Elemento;
using Tipo = LayoutTermo::Elemento::Tipo;
using Faixa = LayoutTermo::Faixa;

constexpr double kMinimo = 1;       // mm, the smallest side of an element
constexpr double kAlturaMinima = 5;  // mm, the lowest band
constexpr double kAlturaMaxima = 250;

const char* const kFormato = "TERMO.LAY";
const char* const kFaixas[] = {"cabecalho", "detalhe", "sumario"};
const char* const kTipos[] = {"rotulo", "campo", "texto", "linha"};

report::TextStyle estilo(double tamanho, bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft) {
    report::TextStyle s;
    s.size = tamanho;
    s.bold = negrito;
    s.align = alinhamento | Qt::AlignTop;
    return s;
}

Elemento novoElemento(const QString& nome, Faixa faixa, Tipo tipo, const QRectF& ret, const QString& texto,
                  const report::TextStyle& s) {
    Elemento e;
    e.nome = nome;
    e.faixa = faixa;
    e.tipo = tipo;
    e.ret = ret;
    e.texto = texto;
    e.estilo = s;
    if (tipo == Tipo::Texto) e.estilo.wrap = true;
    return e;
}

QString alinhamentoTexto(const report::TextStyle& s) {
    if (s.justify) return QStringLiteral("justificado");
    if (s.align & Qt::AlignHCenter) return QStringLiteral("centro");
    if (s.align & Qt::AlignRight) return QStringLiteral("direita");
    return QStringLiteral("esquerda");
}

bool aplicarAlinhamento(const QString& texto, report::TextStyle& s) {
    s.justify = false;
    if (texto == QLatin1String("esquerda")) s.align = Qt::AlignLeft | Qt::AlignTop;
    else if (texto == QLatin1String("centro")) s.align = Qt::AlignHCenter | Qt::AlignTop;
    else if (texto == QLatin1String("direita")) s.align = Qt::AlignRight | Qt::AlignTop;
    else if (texto == QLatin1String("justificado")) {
        s.align = Qt::AlignLeft | Qt::AlignTop;
        s.justify = true;
        s.wrap = true;
    } else
        return false;
    return true;
}

template <size_t N>
int indiceDe(const char* const (&nomes)[N], const QString& texto) {
    for (size_t i = 0; i < N; ++i)
        if (texto == QLatin1String(nomes[i])) return static_cast<int>(i);
    return -1;
}

bool numero(const QJsonObject& o, const char* chave, double minimo, double maximo, double* out) {
    const QJsonValue v = o.value(QLatin1String(chave));
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d < minimo || d > maximo) return false;
    *out = d;
    return true;
}

bool lerElemento(const QJsonObject& o, Elemento* e) {
    const int faixa = indiceDe(kFaixas, o.value(QLatin1String("faixa")).toString());
    const int tipo = indiceDe(kTipos, o.value(QLatin1String("tipo")).toString());
    if (faixa < 0 || tipo < 0) return false;
    e->faixa = static_cast<Faixa>(faixa);
    e->tipo = static_cast<Tipo>(tipo);
    e->nome = o.value(QLatin1String("nome")).toString();
    double x, y, w, h;
    if (!numero(o, "x", 0, kAlturaMaxima, &x) || !numero(o, "y", 0, kAlturaMaxima, &y) ||
        !numero(o, "largura", kMinimo, LayoutTermo::Largura, &w) || !numero(o, "altura", 0, kAlturaMaxima, &h))
        return false;
    e->ret = QRectF(x, y, w, h);
    if (e->tipo == Tipo::Campo) {
        e->texto = o.value(QLatin1String("campo")).toString();
        if (e->texto.isEmpty()) return false;
    } else if (e->tipo != Tipo::Linha) {
        const QJsonValue t = o.value(QLatin1String("texto"));
        if (!t.isString()) return false;
        e->texto = t.toString();
    }
    const QJsonValue visivel = o.value(QLatin1String("visivel"));
    if (!visivel.isUndefined() && !visivel.isBool()) return false;
    e->visivel = visivel.toBool(true);
    if (e->tipo == Tipo::Linha) return true;

    const QJsonObject fonte = o.value(QLatin1String("fonte")).toObject();
    report::TextStyle s;
    s.family = fonte.value(QLatin1String("familia")).toString();
    if (s.family.trimmed().isEmpty() || !numero(fonte, "tamanho", 4, 72, &s.size)) return false;
    for (auto [chave, destino] : {std::pair{"negrito", &s.bold}, std::pair{"italico", &s.italic},
                                  std::pair{"sublinhado", &s.underline}}) {
        const QJsonValue v = fonte.value(QLatin1String(chave));
        if (!v.isUndefined() && !v.isBool()) return false;
        *destino = v.toBool(false);
    }
    const QJsonValue quebra = o.value(QLatin1String("quebrarLinhas"));
    if (!quebra.isUndefined() && !quebra.isBool()) return false;
    s.wrap = quebra.toBool(false) || e->tipo == Tipo::Texto;
    if (!aplicarAlinhamento(o.value(QLatin1String("alinhamento")).toString(QStringLiteral("esquerda")), s))
        return false;
    if (e->tipo == Tipo::Texto) s.wrap = true;
    e->estilo = s;
    return true;
}

}  // namespace

QString LayoutTermo::nomeFaixa(Faixa f) {
    return QLatin1String(kFaixas[static_cast<int>(f)]);
}

LayoutTermo LayoutTermo::padrao() {
    LayoutTermo l;
    l.m_alturas[0] = 30;
    l.m_alturas[1] = 42;
    l.m_alturas[2] = 96;
    const double w = Largura;
    auto& el = l.m_elementos;
    const auto C = Qt::AlignHCenter;

    el.push_back(novoElemento(QStringLiteral("NOME_ENTIDADE"), Faixa::Cabecalho, Tipo::Campo, {0, 0, w, 7},
                          QStringLiteral("NOME_ENTIDADE"), estilo(14, true, C)));
    el.push_back(novoElemento(QStringLiteral("TIT"), Faixa::Cabecalho, Tipo::Campo, {0, 8, w, 5}, QStringLiteral("TIT"),
                          estilo(10, true, C)));
    el.push_back(novoElemento(QStringLiteral("TIT2"), Faixa::Cabecalho, Tipo::Campo, {0, 13, w, 5},
                          QStringLiteral("TIT2"), estilo(10, true, C)));
    report::TextStyle italico = estilo(9, false, C);
    italico.italic = true;
    el.push_back(novoElemento(QStringLiteral("SUBTITULO"), Faixa::Cabecalho, Tipo::Campo, {0, 18, w, 5},
                          QStringLiteral("SUBTITULO"), italico));
    Elemento conta = novoElemento(QStringLiteral("CONTA"), Faixa::Cabecalho, Tipo::Rotulo, {0, 24, 30, 5},
                              QStringLiteral("Caixa"), estilo(9));
    conta.visivel = false;
    el.push_back(conta);

    report::TextStyle justificado = estilo(11);
    justificado.justify = true;
    el.push_back(novoElemento(
        QStringLiteral("TEXTO"), Faixa::Detalhe, Tipo::Texto, {0, 6, w, 20},
        QStringLiteral("Nesta data, em cumprimento à exigências legais do Egrégio Tribunal de Contas do Estado de Mato "
                       "Grosso do Sul, o abaixo assinado, que o presente subscreve designado <nome>, do período "
                       "contábil de <mes> de <ano>, tendo encontrado em moeda corrente do País, a quantia equivalente "
                       "ao valor de :"),
        justificado));
    Elemento extenso = novoElemento(QStringLiteral("EXTENSO"), Faixa::Detalhe, Tipo::Campo, {0, 28, w, 6},
                                QStringLiteral("EXTENSO"), estilo(11, true));
    extenso.estilo.wrap = true;
    el.push_back(extenso);

    el.push_back(novoElemento(QStringLiteral("TEXTO2"), Faixa::Sumario, Tipo::Texto, {0, 4, w, 10},
                          QStringLiteral("A importância acima foi contada por mim, na presença dos Senhores(as) abaixo "
                                         "discriminados, que também assinam o presente, conferindo com o livro caixa "
                                         "existente na tesouraria."),
                          justificado));
    el.push_back(novoElemento(QStringLiteral("VERDADE"), Faixa::Sumario, Tipo::Rotulo, {0, 24, w, 6},
                          QStringLiteral("Por ser verdade, firmamos o presente."), estilo(11, false, C)));
    el.push_back(novoElemento(QStringLiteral("DATA"), Faixa::Sumario, Tipo::Rotulo, {0, 40, w, 6},
                          QStringLiteral(", ____/____/________"), estilo(11, false, C)));

    const char* const quem[] = {"AUTORIDADE", "FINANCA", "CONTADOR"};
    const double terco = w / 3;
    for (int i = 0; i < 3; ++i) {
        const QString q = QLatin1String(quem[i]);
        const double x = i * terco;
        el.push_back(novoElemento(QStringLiteral("LINHA_") + q, Faixa::Sumario, Tipo::Linha, {x + 6, 74, terco - 12, 1},
                              QString(), report::TextStyle()));
        // Long names and positions wrap inside their third of the line.
        report::TextStyle assinatura = estilo(8, false, C);
        assinatura.wrap = true;
        el.push_back(novoElemento(QStringLiteral("NOME_") + q, Faixa::Sumario, Tipo::Campo, {x + 2, 75, terco - 4, 4},
                              QStringLiteral("NOME_") + q, assinatura));
        el.push_back(novoElemento(QStringLiteral("CARGO_") + q, Faixa::Sumario, Tipo::Campo, {x + 2, 79, terco - 4, 4},
                              QStringLiteral("CARGO_") + q, assinatura));
    }
    return l;
}

void LayoutTermo::setAlturaFaixa(Faixa f, double mm) {
    m_alturas[static_cast<int>(f)] = qBound(kAlturaMinima, mm, kAlturaMaxima);
}

int LayoutTermo::indice(const QString& nome) const {
    for (size_t i = 0; i < m_elementos.size(); ++i)
        if (m_elementos[i].nome == nome) return static_cast<int>(i);
    return -1;
}

QPointF LayoutTermo::posicaoValida(int i, const QPointF& posicao) const {
    const Elemento& e = m_elementos.at(static_cast<size_t>(i));
    const double altura = alturaFaixa(e.faixa);
    return QPointF(qBound(0.0, posicao.x(), qMax(0.0, Largura - e.ret.width())),
                   qBound(0.0, posicao.y(), qMax(0.0, altura - e.ret.height())));
}

void LayoutTermo::mover(int i, const QPointF& posicao) {
    m_elementos.at(static_cast<size_t>(i)).ret.moveTo(posicaoValida(i, posicao));
}

void LayoutTermo::redimensionar(int i, const QSizeF& tamanho) {
    Elemento& e = m_elementos.at(static_cast<size_t>(i));
    const double altura = alturaFaixa(e.faixa);
    const double w = qBound(kMinimo, tamanho.width(), qMax(kMinimo, Largura - e.ret.x()));
    const double h = qBound(kMinimo, tamanho.height(), qMax(kMinimo, altura - e.ret.y()));
    e.ret.setSize(QSizeF(w, h));
}

void LayoutTermo::setTexto(int i, const QString& texto) {
    Elemento& e = m_elementos.at(static_cast<size_t>(i));
    if (e.tipo == Tipo::Rotulo || e.tipo == Tipo::Texto) e.texto = texto;
}

void LayoutTermo::setEstilo(int i, const report::TextStyle& s) {
    Elemento& e = m_elementos.at(static_cast<size_t>(i));
    if (e.tipo == Tipo::Linha) return;
    e.estilo = s;
    e.estilo.size = qBound(4.0, s.size, 72.0);
    if (e.estilo.family.trimmed().isEmpty()) e.estilo.family = report::TextStyle().family;
    if (e.tipo == Tipo::Texto || e.estilo.justify) e.estilo.wrap = true;
}

void LayoutTermo::setVisivel(int i, bool visivel) {
    m_elementos.at(static_cast<size_t>(i)).visivel = visivel;
}

QByteArray LayoutTermo::gravar() const {
    QJsonObject raiz;
    raiz.insert(QStringLiteral("formato"), QLatin1String(kFormato));
    raiz.insert(QStringLiteral("versao"), VersaoFormato);
    QJsonObject faixas;
    for (int f = 0; f < 3; ++f) faixas.insert(QLatin1String(kFaixas[f]), m_alturas[f]);
    raiz.insert(QStringLiteral("faixas"), faixas);
    QJsonArray lista;
    for (const Elemento& e : m_elementos) {
        QJsonObject o;
        o.insert(QStringLiteral("nome"), e.nome);
        o.insert(QStringLiteral("faixa"), QLatin1String(kFaixas[static_cast<int>(e.faixa)]));
        o.insert(QStringLiteral("tipo"), QLatin1String(kTipos[static_cast<int>(e.tipo)]));
        if (e.tipo == Tipo::Campo) o.insert(QStringLiteral("campo"), e.texto);
        else if (e.tipo != Tipo::Linha) o.insert(QStringLiteral("texto"), e.texto);
        o.insert(QStringLiteral("x"), e.ret.x());
        o.insert(QStringLiteral("y"), e.ret.y());
        o.insert(QStringLiteral("largura"), e.ret.width());
        o.insert(QStringLiteral("altura"), e.ret.height());
        o.insert(QStringLiteral("visivel"), e.visivel);
        if (e.tipo != Tipo::Linha) {
            QJsonObject fonte;
            fonte.insert(QStringLiteral("familia"), e.estilo.family);
            fonte.insert(QStringLiteral("tamanho"), e.estilo.size);
            fonte.insert(QStringLiteral("negrito"), e.estilo.bold);
            fonte.insert(QStringLiteral("italico"), e.estilo.italic);
            fonte.insert(QStringLiteral("sublinhado"), e.estilo.underline);
            o.insert(QStringLiteral("fonte"), fonte);
            o.insert(QStringLiteral("alinhamento"), alinhamentoTexto(e.estilo));
            if (e.tipo == Tipo::Campo) o.insert(QStringLiteral("quebrarLinhas"), e.estilo.wrap);
        }
        lista.append(o);
    }
    raiz.insert(QStringLiteral("elementos"), lista);
    return QJsonDocument(raiz).toJson(QJsonDocument::Indented);
}

LayoutTermo::Leitura LayoutTermo::ler(const QByteArray& conteudo, LayoutTermo* destino) {
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(conteudo, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject()) return Leitura::Danificado;
    const QJsonObject raiz = doc.object();
    if (raiz.value(QLatin1String("formato")).toString() != QLatin1String(kFormato)) return Leitura::Danificado;
    const QJsonValue versao = raiz.value(QLatin1String("versao"));
    if (!versao.isDouble() || versao.toDouble() != std::floor(versao.toDouble()) || versao.toDouble() < 1)
        return Leitura::Danificado;
    if (versao.toDouble() > VersaoFormato) return Leitura::VersaoNova;

    LayoutTermo l;
    const QJsonObject faixas = raiz.value(QLatin1String("faixas")).toObject();
    for (int f = 0; f < 3; ++f)
        if (!numero(faixas, kFaixas[f], kAlturaMinima, kAlturaMaxima, &l.m_alturas[f])) return Leitura::Danificado;
    const QJsonValue lista = raiz.value(QLatin1String("elementos"));
    if (!lista.isArray()) return Leitura::Danificado;
    for (const QJsonValue& v : lista.toArray()) {
        Elemento e;
        if (!v.isObject() || !lerElemento(v.toObject(), &e)) return Leitura::Danificado;
        l.m_elementos.push_back(std::move(e));
    }
    if (destino) *destino = std::move(l);
    return Leitura::Ok;
}

bool LayoutTermo::salvar(const QString& arquivo, QString* erro) const {
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(gravar()) < 0 || !f.commit()) {
        if (erro) *erro = f.errorString();
        return false;
    }
    return true;
}

LayoutTermo LayoutTermo::carregar(const QString& arquivo, Interaction& ui) {
    if (!QFile::exists(arquivo)) return padrao();
    QFile f(arquivo);
    LayoutTermo l;
    const Leitura r = f.open(QIODevice::ReadOnly) ? ler(f.readAll(), &l) : Leitura::Danificado;
    switch (r) {
    case Leitura::Ok:
        return l;
    case Leitura::VersaoNova:
        ui.warning(QStringLiteral("O layout gravado em ") + arquivo +
                   QStringLiteral(" é de uma versão mais nova do sistema. Será usado o Layout Padrão."));
        break;
    case Leitura::Danificado:
        ui.warning(QStringLiteral("O layout gravado em ") + arquivo +
                   QStringLiteral(" está danificado e não pôde ser lido. Será usado o Layout Padrão."));
        break;
    }
    return padrao();
}

QString LayoutTermo::substituirMarcadores(const QString& texto, const QString& ano, const QString& mes,
                                          const QString& nome) {
    QString out;
    QString palavra;
    bool dentro = false;
    for (QChar c : texto) {
        if (!dentro) {
            if (c == QLatin1Char('<')) {
                dentro = true;
                palavra.clear();
            } else {
                out += c;
            }
        } else if (c == QLatin1Char('>')) {
            dentro = false;
            if (palavra == QLatin1String("ano")) out += ano;
            else if (palavra == QLatin1String("mes")) out += mes;
            else if (palavra == QLatin1String("nome")) out += nome;
        } else {
            palavra += c;
        }
    }
    return out;
}

report::Report LayoutTermo::montarRelatorio(report::ReportTable dados, const QString& ano, const QString& mes) const {
    report::Report r(report::PageSetup::a4().portrait().margins(15, 15, 15, 15));
    r.setName(QStringLiteral("Termo de Conferência de Caixa"));
    const int conta = indice(QStringLiteral("CONTA"));
    const QString nomeConta = conta >= 0 ? elemento(conta).texto : QString();

    report::TextMeasure medida;
    auto textoDe = [&](const Elemento& e) -> QString {
        switch (e.tipo) {
        case Tipo::Texto: return substituirMarcadores(e.texto, ano, mes, nomeConta);
        case Tipo::Rotulo: return e.texto;
        case Tipo::Campo: return dados.isEmpty() ? QString() : report::DisplayFormat().format(dados.value(0, e.texto));
        case Tipo::Linha: break;
        }
        return QString();
    };
    // How much taller than drawn a wrapping element prints.
    auto crescimento = [&](const Elemento& e) -> double {
        if (!e.visivel || e.tipo == Tipo::Linha || !e.estilo.wrap) return 0;
        const auto linhas = medida.wrap(textoDe(e), e.estilo, e.ret.width());
        const double altura = static_cast<double>(linhas.size()) * medida.lineHeight(e.estilo);
        return qMax(0.0, altura - e.ret.height());
    };

    for (int f = 0; f < 3; ++f) {
        const Faixa faixa = static_cast<Faixa>(f);
        std::vector<const Elemento*> daFaixa;
        for (const Elemento& e : m_elementos)
            if (e.faixa == faixa) daFaixa.push_back(&e);
        // How far each element moves down: below a block that grows, by that
        // block's growth plus its own move. Blocks side by side (the three
        // signatures) move what lies under them by the largest, not the sum.
        std::vector<double> cresce, desce(daFaixa.size(), 0.0);
        for (const Elemento* e : daFaixa) cresce.push_back(crescimento(*e));
        std::vector<size_t> ordem(daFaixa.size());
        for (size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
        std::stable_sort(ordem.begin(), ordem.end(),
                         [&](size_t a, size_t b) { return daFaixa[a]->ret.top() < daFaixa[b]->ret.top(); });
        double extra = 0;
        for (size_t k = 0; k < ordem.size(); ++k) {
            const size_t i = ordem[k];
            for (size_t m = 0; m < k; ++m) {
                const size_t j = ordem[m];
                if (daFaixa[j]->ret.bottom() <= daFaixa[i]->ret.top() + 0.01)
                    desce[i] = qMax(desce[i], desce[j] + cresce[j]);
            }
            extra = qMax(extra, desce[i] + cresce[i]);
        }
        report::Band& band = faixa == Faixa::Cabecalho ? r.pageHeader(alturaFaixa(faixa) + extra)
                             : faixa == Faixa::Detalhe ? r.detail(alturaFaixa(faixa) + extra)
                                                       : r.summary(alturaFaixa(faixa) + extra);
        for (size_t i = 0; i < daFaixa.size(); ++i) {
            const Elemento& e = *daFaixa[i];
            const double desloca = desce[i];
            const QRectF ret = e.ret.translated(0, desloca);
            if (e.tipo == Tipo::Linha) {
                band.line(ret.left(), ret.top(), ret.right(), ret.top()).name(e.nome).hidden(!e.visivel);
                continue;
            }
            band.textStyle(e.estilo);
            if (e.tipo == Tipo::Campo) band.field(e.texto, ret.x(), ret.width());
            else band.label(textoDe(e), ret.x(), ret.width());
            band.name(e.nome).at(ret.y(), ret.height()).hidden(!e.visivel);
        }
    }
    r.setData(std::move(dados));
    return r;
}

}  // namespace prestador::balancetes
