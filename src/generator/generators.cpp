// The court file writers of both sets, in the order a run writes them.
#include "generator/generation_context.h"

#include "generator/balancete/bal_alq.h"
#include "generator/balancete/bal_anl.h"
#include "generator/balancete/bal_aop.h"
#include "generator/balancete/bal_aoc.h"
#include "generator/balancete/bal_arc.h"
#include "generator/balancete/bal_cob.h"
#include "generator/balancete/bal_con.h"
#include "generator/balancete/bal_ctb.h"
#include "generator/balancete/bal_dsp.h"
#include "generator/balancete/bal_emp.h"
#include "generator/balancete/bal_ext.h"
#include "generator/balancete/bal_ide.h"
#include "generator/balancete/bal_lqd.h"
#include "generator/balancete/bal_ntf.h"
#include "generator/balancete/bal_ops.h"
#include "generator/balancete/bal_orgao.h"
#include "generator/balancete/bal_rec.h"
#include "generator/balancete/bal_rsp.h"
#include "generator/ppaloa/ppaloa_amp.h"
#include "generator/ppaloa/ppaloa_dsp.h"
#include "generator/ppaloa/ppaloa_ide.h"
#include "generator/ppaloa/ppaloa_loc.h"
#include "generator/ppaloa/ppaloa_lpp.h"
#include "generator/ppaloa/ppaloa_orgao.h"
#include "generator/ppaloa/ppaloa_pro.h"
#include "generator/ppaloa/ppaloa_rec.h"
#include "generator/ppaloa/ppaloa_uoc.h"

namespace prestador {

const std::vector<CourtFileGenerator>& ppaLoaGenerators() {
    static const std::vector<CourtFileGenerator> list = {
        {FileSet::PpaLoa, QStringLiteral("IDE"), PPALOA_IDE_TXT},
        {FileSet::PpaLoa, QStringLiteral("ORGAO"), PPALOA_ORGAO_TXT},
        {FileSet::PpaLoa, QStringLiteral("LPP"), PPALOA_LEISPPA_TXT},
        {FileSet::PpaLoa, QStringLiteral("LOC"), PPALOA_LEISORCAM_TXT},
        {FileSet::PpaLoa, QStringLiteral("UOC"), PPALOA_UNIORCAM_TXT},
        {FileSet::PpaLoa, QStringLiteral("PRO"), PPALOA_PROPPA_TXT},
        {FileSet::PpaLoa, QStringLiteral("AMP"), PPALOA_AMPPPA_TXT},
        {FileSet::PpaLoa, QStringLiteral("DSP"), PPALOA_DESPORCAM_TXT},
        {FileSet::PpaLoa, QStringLiteral("REC"), PPALOA_RECORCAM_TXT},
    };
    return list;
}

const std::vector<CourtFileGenerator>& balanceteGenerators() {
    static const std::vector<CourtFileGenerator> list = {
        {FileSet::Balancete, QStringLiteral("IDE"), BAL_IDE_TXT},
        {FileSet::Balancete, QStringLiteral("ORGAO"), BAL_ORGAO_TXT},
        {FileSet::Balancete, QStringLiteral("REC"), BAL_REC_TXT},
        {FileSet::Balancete, QStringLiteral("ARC"), BAL_ARC_TXT},
        {FileSet::Balancete, QStringLiteral("DSP"), BAL_DSP_TXT},
        {FileSet::Balancete, QStringLiteral("AOC"), BAL_AOC_TXT},
        {FileSet::Balancete, QStringLiteral("COB"), BAL_COB_TXT},
        {FileSet::Balancete, QStringLiteral("EMP"), BAL_EMP_TXT},
        {FileSet::Balancete, QStringLiteral("ANL"), BAL_ANL_TXT},
        {FileSet::Balancete, QStringLiteral("LQD"), BAL_LQD_TXT},
        {FileSet::Balancete, QStringLiteral("ALQ"), BAL_ALQ_TXT},
        {FileSet::Balancete, QStringLiteral("EXT"), BAL_EXT_TXT},
        {FileSet::Balancete, QStringLiteral("OPS"), BAL_OPS_TXT},
        {FileSet::Balancete, QStringLiteral("AOP"), BAL_AOP_TXT},
        {FileSet::Balancete, QStringLiteral("RSP"), BAL_RSP_TXT},
        {FileSet::Balancete, QStringLiteral("CON"), BAL_CON_TXT},
        {FileSet::Balancete, QStringLiteral("NTF"), BAL_NTF_TXT},
        {FileSet::Balancete, QStringLiteral("CTB"), BAL_CTB_TXT},
    };
    return list;
}

}  // namespace prestador
