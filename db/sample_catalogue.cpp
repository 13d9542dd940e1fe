#include "sample_catalogue.h"

namespace prestador::sample {

namespace {

QString digitsOf(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.isDigit()) out.append(c);
    return out;
}

}  // namespace

const std::vector<SampleCatalogue::RevenueCode>& SampleCatalogue::revenueCodes() {
    static const std::vector<RevenueCode> codes{
        {"1000.00.00.00", "RECEITAS CORRENTES", false},
        {"1100.00.00.00", "RECEITA TRIBUTÁRIA", false},
        {"1110.00.00.00", "IMPOSTOS", false},
        {"1112.00.00.00", "Impostos sobre o Patrimônio e a Renda", false},
        {"1112.02.00.00", "IPTU - Imposto s/ a Propriedade Predial e Territorial Urbana", true},
        {"1112.04.00.00", "Imposto sobre a Renda e Proventos de Qualquer Natureza", false},
        {"1112.04.30.00", "IRRF - Imposto de Renda Retido nas Fontes", false},
        {"1112.04.31.00", "IRRF - Sobre os Rendimentos do Trabalho", true},
        {"1112.08.00.00", "ITBI - Imposto s/ Transmissão Inter Vivos de Bens Imóveis", true},
        {"1113.00.00.00", "Impostos sobre a Produção e a Circulação", false},
        {"1113.05.00.00", "ISSQN - Imposto sobre Serviços de Qualquer Natureza", true},
        {"1120.00.00.00", "TAXAS", false},
        {"1121.00.00.00", "Taxas pelo Exercício do Poder de Polícia", false},
        {"1121.17.00.00", "Taxa de Licença para Funcionamento", true},
        {"1200.00.00.00", "RECEITA DE CONTRIBUIÇÕES", false},
        {"1210.00.00.00", "Contribuições Sociais", false},
        {"1210.29.00.00", "Contribuições Previdenciárias do RPPS", false},
        {"1210.29.01.00", "Contribuição do Servidor Ativo Civil para o RPPS", true},
        {"1300.00.00.00", "RECEITA PATRIMONIAL", false},
        {"1320.00.00.00", "Receitas de Valores Mobiliários", false},
        {"1325.00.00.00", "Remuneração de Depósitos Bancários", false},
        {"1325.01.00.00", "Remuneração de Depósitos e Aplicações Financeiras", true},
        {"1700.00.00.00", "TRANSFERÊNCIAS CORRENTES", false},
        {"1720.00.00.00", "Transferências Intergovernamentais", false},
        {"1721.00.00.00", "Transferências da União", false},
        {"1721.01.00.00", "Participação na Receita da União", false},
        {"1721.01.02.00", "Cota-Parte do Fundo de Participação dos Municípios", true},
        {"1721.01.05.00", "Cota-Parte do Imposto s/ a Propriedade Territorial Rural", true},
        {"1721.33.00.00", "Transferências de Recursos do SUS - Fundo a Fundo", true},
        {"1721.35.00.00", "Transferências do FNDE", false},
        {"1721.35.01.00", "Transferência do Salário-Educação", true},
        {"1721.35.04.00", "Transferências Diretas do FNDE - PNAE", true},
        {"1722.00.00.00", "Transferências dos Estados", false},
        {"1722.01.00.00", "Participação na Receita dos Estados", false},
        {"1722.01.01.00", "Cota-Parte do ICMS", true},
        {"1722.01.02.00", "Cota-Parte do IPVA", true},
        {"1724.00.00.00", "Transferências Multigovernamentais", false},
        {"1724.01.00.00", "Transferências de Recursos do FUNDEB", true},
        {"2000.00.00.00", "RECEITAS DE CAPITAL", false},
        {"2400.00.00.00", "TRANSFERÊNCIAS DE CAPITAL", false},
        {"2470.00.00.00", "Transferências de Convênios", false},
        {"2472.00.00.00", "Transferências de Convênios dos Estados", false},
        {"2472.99.00.00", "Outras Transferências de Convênios dos Estados", true},
        {"7000.00.00.00", "RECEITAS CORRENTES INTRA-ORÇAMENTÁRIAS", false},
        {"7200.00.00.00", "Receita de Contribuições Intra-Orçamentárias", false},
        {"7210.00.00.00", "Contribuições Sociais Intra-Orçamentárias", false},
        {"7210.29.00.00", "Contribuições Previdenciárias do RPPS - Intra", false},
        {"7210.29.01.00", "Contribuição Patronal de Servidor Ativo Civil - Intra", true},
        {"9000.00.00.00", "DEDUÇÕES DA RECEITA", false},
        {"9100.00.00.00", "Deduções da Receita Corrente", false},
        {"9170.00.00.00", "Deduções de Transferências Correntes", false},
        {"9172.00.00.00", "Deduções de Transferências Intergovernamentais", false},
        {"9172.10.00.00", "Deduções de Transferências da União", false},
        {"9172.10.10.00", "Deduções da Participação na Receita da União", false},
        {"9172.10.10.20", "Dedução para o FUNDEB - Cota-Parte do FPM", true},
        {"9172.10.10.50", "Dedução para o FUNDEB - Cota-Parte do ITR", true},
        {"9172.20.00.00", "Deduções de Transferências dos Estados", false},
        {"9172.20.10.00", "Deduções da Participação na Receita dos Estados", false},
        {"9172.20.10.10", "Dedução para o FUNDEB - Cota-Parte do ICMS", true},
        {"9172.20.10.20", "Dedução para o FUNDEB - Cota-Parte do IPVA", true},
    };
    return codes;
}

const std::vector<SampleCatalogue::RevenueCode>& SampleCatalogue::otherCourtRevenues() {
    static const std::vector<RevenueCode> codes{
        {"1112.04.34.00", "IRRF - Sobre Outros Rendimentos", true},
        {"1121.25.00.00", "Taxa de Fiscalização de Vigilância Sanitária", true},
        {"1122.00.00.00", "Taxas pela Prestação de Serviços", false},
        {"1122.90.00.00", "Taxa de Coleta de Lixo", true},
        {"1311.00.00.00", "Aluguéis", true},
        {"1600.00.00.00", "RECEITA DE SERVIÇOS", false},
        {"1600.13.00.00", "Serviços Administrativos", true},
        {"1721.36.00.00", "Transferência Financeira do ICMS - Desoneração (LC 87/96)", true},
        {"1722.01.13.00", "Cota-Parte da Contribuição de Intervenção no Domínio Econômico", true},
        {"1900.00.00.00", "OUTRAS RECEITAS CORRENTES", false},
        {"1911.00.00.00", "Multas e Juros de Mora dos Tributos", true},
        {"1931.11.00.00", "Receita da Dívida Ativa do IPTU", true},
        {"2100.00.00.00", "OPERAÇÕES DE CRÉDITO", false},
        {"2110.00.00.00", "Operações de Crédito Internas", true},
        {"2200.00.00.00", "ALIENAÇÃO DE BENS", false},
        {"2210.00.00.00", "Alienação de Bens Móveis", true},
        {"2471.00.00.00", "Transferências de Convênios da União", false},
        {"2471.99.00.00", "Outras Transferências de Convênios da União", true},
    };
    return codes;
}

QString SampleCatalogue::courtRevenueCode(const QString& codre) {
    if (codre.startsWith(QLatin1Char('9'))) {
        // The deductions for the FUNDEB: "95." and the code deducted from.
        const QString d = digitsOf(codre).mid(1, 8).leftJustified(8, QLatin1Char('0'));
        return QStringLiteral("95.") + d.left(4) + QLatin1Char('.') + d.mid(4, 2) + QLatin1Char('.') + d.mid(6, 2);
    }
    return codre.left(10);
}

QString SampleCatalogue::courtRubric(const QString& codre) {
    // A deduction's rubric is its court code less the second character.
    const QString court = courtRevenueCode(codre);
    return digitsOf(court.startsWith(QLatin1Char('9')) ? court.left(1) + court.mid(2) : court);
}

const std::vector<SampleCatalogue::CodeName>& SampleCatalogue::functions() {
    static const std::vector<CodeName> list{
        {"01", "Legislativa"},
        {"02", "Judiciária"},
        {"03", "Essencial à Justiça"},
        {"04", "Administração"},
        {"05", "Defesa Nacional"},
        {"06", "Segurança Pública"},
        {"07", "Relações Exteriores"},
        {"08", "Assistência Social"},
        {"09", "Previdência Social"},
        {"10", "Saúde"},
        {"11", "Trabalho"},
        {"12", "Educação"},
        {"13", "Cultura"},
        {"14", "Direitos da Cidadania"},
        {"15", "Urbanismo"},
        {"16", "Habitação"},
        {"17", "Saneamento"},
        {"18", "Gestão Ambiental"},
        {"19", "Ciência e Tecnologia"},
        {"20", "Agricultura"},
        {"21", "Organização Agrária"},
        {"22", "Indústria"},
        {"23", "Comércio e Serviços"},
        {"24", "Comunicações"},
        {"25", "Energia"},
        {"26", "Transporte"},
        {"27", "Desporto e Lazer"},
        {"28", "Encargos Especiais"},
    };
    return list;
}

const std::vector<SampleCatalogue::CodeName>& SampleCatalogue::subfunctions() {
    static const std::vector<CodeName> list{
        {"031", "Ação Legislativa"},
        {"032", "Controle Externo"},
        {"121", "Planejamento e Orçamento"},
        {"122", "Administração Geral"},
        {"123", "Administração Financeira"},
        {"124", "Controle Interno"},
        {"126", "Tecnologia da Informação"},
        {"128", "Formação de Recursos Humanos"},
        {"129", "Administração de Receitas"},
        {"131", "Comunicação Social"},
        {"181", "Policiamento"},
        {"182", "Defesa Civil"},
        {"241", "Assistência ao Idoso"},
        {"243", "Assistência à Criança e ao Adolescente"},
        {"244", "Assistência Comunitária"},
        {"271", "Previdência Básica"},
        {"272", "Previdência do Regime Estatutário"},
        {"301", "Atenção Básica"},
        {"302", "Assistência Hospitalar e Ambulatorial"},
        {"303", "Suporte Profilático e Terapêutico"},
        {"304", "Vigilância Sanitária"},
        {"305", "Vigilância Epidemiológica"},
        {"306", "Alimentação e Nutrição"},
        {"361", "Ensino Fundamental"},
        {"362", "Ensino Médio"},
        {"365", "Educação Infantil"},
        {"366", "Educação de Jovens e Adultos"},
        {"367", "Educação Especial"},
        {"391", "Patrimônio Histórico, Artístico e Arqueológico"},
        {"392", "Difusão Cultural"},
        {"451", "Infra-Estrutura Urbana"},
        {"452", "Serviços Urbanos"},
        {"482", "Habitação Urbana"},
        {"512", "Saneamento Básico Urbano"},
        {"541", "Preservação e Conservação Ambiental"},
        {"606", "Extensão Rural"},
        {"782", "Transporte Rodoviário"},
        {"812", "Desporto Comunitário"},
        {"813", "Lazer"},
        {"843", "Serviço da Dívida Interna"},
        {"846", "Outros Encargos Especiais"},
    };
    return list;
}

const std::vector<SampleCatalogue::Source>& SampleCatalogue::sources() {
    static const std::vector<Source> list{
        {0, "Recursos Ordinários", false},
        {1, "Receitas de Impostos e de Transferência de Impostos - Educação", false},
        {2, "Receitas de Impostos e de Transferência de Impostos - Saúde", false},
        {3, "Contribuição para o Regime Próprio de Previdência Social", false},
        {15, "Transferências do FUNDEB - Remuneração do Magistério (60%)", false},
        {16, "Transferências do FUNDEB - Outras Despesas (40%)", false},
        {17, "Transferências do Salário-Educação", false},
        {18, "Transferências do FNDE - Programas de Alimentação e Transporte", false},
        {20, "Transferências do SUS - Atenção Básica", false},
        {21, "Transferências do SUS - Média e Alta Complexidade", false},
        {24, "Transferências de Convênios - Outros", false},
        {29, "Transferências do FNAS", false},
        {30, "Contribuição de Intervenção no Domínio Econômico - CIDE", false},
        {40, "Operações de Crédito", false},
        {50, "Recursos Próprios da Administração Indireta", true},
        {51, "Taxa de Administração do RPPS", true},
    };
    return list;
}

const std::vector<SampleCatalogue::CodeName>& SampleCatalogue::categories() {
    static const std::vector<CodeName> list{
        {"3", "DESPESAS CORRENTES"},
        {"4", "DESPESAS DE CAPITAL"},
    };
    return list;
}

const std::vector<SampleCatalogue::CodeName>& SampleCatalogue::groups() {
    static const std::vector<CodeName> list{
        {"1", "PESSOAL E ENCARGOS SOCIAIS"},
        {"2", "JUROS E ENCARGOS DA DÍVIDA"},
        {"3", "OUTRAS DESPESAS CORRENTES"},
        {"4", "INVESTIMENTOS"},
        {"5", "INVERSÕES FINANCEIRAS"},
        {"6", "AMORTIZAÇÃO DA DÍVIDA"},
    };
    return list;
}

const std::vector<SampleCatalogue::CodeName>& SampleCatalogue::modalities() {
    static const std::vector<CodeName> list{
        {"50", "TRANSFERÊNCIAS A INSTITUIÇÕES PRIVADAS SEM FINS LUCRATIVOS"},
        {"71", "TRANSFERÊNCIAS A CONSÓRCIOS PÚBLICOS"},
        {"90", "APLICAÇÕES DIRETAS"},
        {"91", "APLICAÇÃO DIRETA DECORRENTE DE OPERAÇÃO ENTRE ÓRGÃOS, FUNDOS E ENTIDADES DOS ORÇAMENTOS"},
    };
    return list;
}

const std::vector<SampleCatalogue::CodeName>& SampleCatalogue::elements() {
    static const std::vector<CodeName> list{
        {"01", "APOSENTADORIAS DO RPPS, RESERVA REMUNERADA E REFORMAS DOS MILITARES"},
        {"03", "PENSÕES DO RPPS E DO MILITAR"},
        {"04", "CONTRATAÇÃO POR TEMPO DETERMINADO"},
        {"11", "VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"},
        {"13", "OBRIGAÇÕES PATRONAIS"},
        {"14", "DIÁRIAS - CIVIL"},
        {"16", "OUTRAS DESPESAS VARIÁVEIS - PESSOAL CIVIL"},
        {"21", "JUROS SOBRE A DÍVIDA POR CONTRATO"},
        {"30", "MATERIAL DE CONSUMO"},
        {"32", "MATERIAL, BEM OU SERVIÇO PARA DISTRIBUIÇÃO GRATUITA"},
        {"33", "PASSAGENS E DESPESAS COM LOCOMOÇÃO"},
        {"35", "SERVIÇOS DE CONSULTORIA"},
        {"36", "OUTROS SERVIÇOS DE TERCEIROS - PESSOA FÍSICA"},
        {"39", "OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"},
        {"43", "SUBVENÇÕES SOCIAIS"},
        {"47", "OBRIGAÇÕES TRIBUTÁRIAS E CONTRIBUTIVAS"},
        {"51", "OBRAS E INSTALAÇÕES"},
        {"52", "EQUIPAMENTOS E MATERIAL PERMANENTE"},
        {"61", "AQUISIÇÃO DE IMÓVEIS"},
        {"71", "PRINCIPAL DA DÍVIDA CONTRATUAL RESGATADO"},
        {"92", "DESPESAS DE EXERCÍCIOS ANTERIORES"},
        {"93", "INDENIZAÇÕES E RESTITUIÇÕES"},
    };
    return list;
}

const std::vector<SampleCatalogue::Catec>& SampleCatalogue::catecs() {
    static const std::vector<Catec> list{
        {"3.1.90.01.00", "Aposentadorias do RPPS, Reserva Remunerada e Reformas dos Militares"},
        {"3.1.90.03.00", "Pensões do RPPS e do Militar"},
        {"3.1.90.04.00", "Contratação por Tempo Determinado"},
        {"3.1.90.11.00", "Vencimentos e Vantagens Fixas - Pessoal Civil"},
        {"3.1.90.13.00", "Obrigações Patronais"},
        {"3.1.90.16.00", "Outras Despesas Variáveis - Pessoal Civil"},
        {"3.1.91.13.00", "Obrigações Patronais - Operações Intra-Orçamentárias"},
        {"3.2.90.21.00", "Juros sobre a Dívida por Contrato"},
        {"3.3.50.43.00", "Subvenções Sociais"},
        {"3.3.90.14.00", "Diárias - Civil"},
        {"3.3.90.30.00", "Material de Consumo"},
        {"3.3.90.32.00", "Material, Bem ou Serviço para Distribuição Gratuita"},
        {"3.3.90.33.00", "Passagens e Despesas com Locomoção"},
        {"3.3.90.35.00", "Serviços de Consultoria"},
        {"3.3.90.36.00", "Outros Serviços de Terceiros - Pessoa Física"},
        {"3.3.90.39.00", "Outros Serviços de Terceiros - Pessoa Jurídica"},
        {"3.3.90.47.00", "Obrigações Tributárias e Contributivas"},
        {"3.3.90.92.00", "Despesas de Exercícios Anteriores"},
        {"3.3.90.93.00", "Indenizações e Restituições"},
        {"4.4.90.51.00", "Obras e Instalações"},
        {"4.4.90.52.00", "Equipamentos e Material Permanente"},
        {"4.4.90.61.00", "Aquisição de Imóveis"},
        {"4.6.90.71.00", "Principal da Dívida Contratual Resgatado"},
    };
    return list;
}

QString SampleCatalogue::courtCatec(const QString& catec) { return digitsOf(catec); }

const std::vector<SampleCatalogue::CodeName>& SampleCatalogue::organTypes() {
    static const std::vector<CodeName> list{
        {"01", "Câmara Municipal"},
        {"02", "Prefeitura Municipal"},
        {"03", "Autarquia"},
        {"04", "Fundação"},
        {"05", "Fundo Especial"},
        {"06", "Regime Próprio de Previdência Social"},
        {"07", "Empresa Estatal Dependente"},
        {"08", "Consórcio Público"},
    };
    return list;
}

QString SampleCatalogue::organTypeName(const QString& type) {
    for (const auto& t : organTypes())
        if (t.code == type) return t.name;
    return {};
}

const std::vector<SampleCatalogue::Municipality>& SampleCatalogue::municipalities() {
    static const std::vector<Municipality> list{
        {10, "Bonito",
         {{"01", "Prefeitura Municipal de Bonito", "02"},
          {"02", "Câmara Municipal de Bonito", "01"},
          {"03", "Fundo Municipal de Saúde de Bonito", "05"}}},
        {27, "Corumbá",
         {{"01", "Prefeitura Municipal de Corumbá", "02"},
          {"02", "Câmara Municipal de Corumbá", "01"},
          {"03", "Fundo Municipal de Saúde de Corumbá", "05"},
          {"04", "Instituto de Previdência Social de Corumbá", "06"},
          {"05", "Fundação de Cultura do Pantanal", "04"}}},
        {37, "Dourados",
         {{"01", "Prefeitura Municipal de Dourados", "02"},
          {"02", "Câmara Municipal de Dourados", "01"},
          {"03", "Fundo Municipal de Saúde de Dourados", "05"},
          {"04", "Instituto de Previdência Social dos Servidores de Dourados", "06"},
          {"05", "Serviço Autônomo de Água e Esgoto", "03"}}},
        {62, "Naviraí",
         {{"01", "Prefeitura Municipal de Naviraí", "02"},
          {"02", "Câmara Municipal de Naviraí", "01"},
          {"03", "Fundo Municipal de Saúde de Naviraí", "05"}}},
        {72, "Ponta Porã",
         {{"01", "Prefeitura Municipal de Ponta Porã", "02"},
          {"02", "Câmara Municipal de Ponta Porã", "01"},
          {"03", "Fundo Municipal de Saúde de Ponta Porã", "05"},
          {"04", "Fundo de Previdência Social de Ponta Porã", "06"}}},
        {86, "Três Lagoas",
         {{"01", "Prefeitura Municipal de Três Lagoas", "02"},
          {"02", "Câmara Municipal de Três Lagoas", "01"},
          {"03", "Fundo Municipal de Saúde de Três Lagoas", "05"},
          {"04", "Instituto de Previdência de Três Lagoas", "06"}}},
        {MunicipalityCode, "São José do Sul",
         {{"01", "Prefeitura Municipal de São José do Sul", "02"},
          {"02", "Câmara Municipal de São José do Sul", "01"},
          {"03", "Fundo Municipal de Saúde de São José do Sul", "05"},
          {"04", "Fundo Municipal de Previdência Social - FUNPREV", "06"},
          {"05", "Consórcio Intermunicipal do Vale do Sucuriú", "08"}}},
    };
    return list;
}

}  // namespace prestador::sample
