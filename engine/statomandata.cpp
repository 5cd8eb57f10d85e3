#include "statomandata.h"

#include "properties/psy.h"

#include <algorithm>

namespace engine {

double statoMandata(double Tain, double URin, double massa, double Pf, double Ps, double& Taout, double& URout)
{
    Ps = std::min(Ps, Pf);
    double ur = URin, xIn = 0;
    const double hIn = properties::psyEntalpia(Tain, properties::psyNonDato, ur, xIn);
    Taout = properties::psyTBS_H_X(hIn - Ps * 860 / massa, xIn);
    const double hOut = hIn - Pf * 860 / massa;
    URout = properties::psyUR_T_X(Taout, properties::psyX_T_H(Taout, hOut));
    if (URout <= 98)
        return Ps;
    URout = 98;
    Taout = properties::psyTBS_H_UR(hOut, 98, -70, 70);
    return massa * (hIn - properties::psyEntalpia_T_X(Taout, xIn)) / 860;
}

} // namespace engine
