#pragma once

// Moist-air calculator whose total pressure follows the site altitude.
// Temperatures in °C, humidity ratio kg/kg, RH in per cent unless said,
// enthalpy in kcal/kg except getH_T_X (returns kJ/kg), getUr (takes kJ/kg)
// and getHSens (J/kg). A wet bulb of -100 means "not given"; -100 as a dry
// bulb means "no solution in range".
namespace properties {

class clsAria {
public:
    double getAltitude() const { return Altitude; }
    void setAltitude(double metri) { Altitude = metri; }

    // mode 1: dry bulb from wet bulb and RH; 2: wet bulb from dry bulb and RH;
    // 3: RH from dry and wet bulb.
    void calcoloPuntoDiagramma(double& tbs, double& tbu, double& ur, int modo) const;
    // Dry bulb with wet bulb tw and RH; -100 when no dry bulb between tw and 80 °C has it.
    double getTBS_TBU_UR(double tw, double ur, double& x) const;
    double getTBS_TBU_X(double tw, double x, double& ur, bool& errore) const;
    double getTBS_ST_X(double st, double x, double tin, double hin) const;
    void getMiscela(float q1, float q2, float t0, float ur0, float t1, float ur1, float& tm, float& urm) const;
    double getTBS_ST_UR(double st, double ur, double tin, double hin) const;
    double getUR_ST_TBS(double st, double tin, double urIn, double tout) const;
    float getH_T_Ur(double t, double ur) const;
    float get_Vs(float t, float ur) const;
    float getH_T_X(double t, double x) const;
    float getTBS_H_UR(double h, float ur, float inferiore, float superiore) const;
    float getTBS_H_X(double h, double x) const;
    float getUR_T_X(double t, double x) const;
    double getTBU(double h) const;
    float getUR_X(float t, float t1, float t2, float x1, float x2) const;
    double getEntalpia(double t, double tw, double& ur, double& x) const;
    double getEntalpia(double t, double tw) const;               // outputs not wanted
    double getEntalpiaUR(double t, double ur) const;             // wet bulb not given
    double getTBU1(double t, double h) const;
    double getTBU2(double h) const;
    double getPW(double T) const;
    double get_P_by_alt() const;
    double get_Pws_by_Tb_m(double t) const;
    double get_Pws_by_Tb_p(double t) const;
    double get_Ws_by_Tb_alt(double t) const;
    float getUr(double t, double h_kJ) const;
    double getTBS_UR_X(double ur, double x) const;
    double getX_TBS_Ur(double t, double frazione) const;
    float getX_T_Ur(double t, double ur) const;
    double getX_T_H(double t, double h) const;
    float getVDinamica(float t) const;
    float getConduttivita(float t) const;
    float getCaloreSpecifico(float t) const;
    float getDensita(float t, float ur) const;
    float getHSens(float tin, float urIn, float tout, float urOut) const;
    float getTr_X(double x) const;

    double Altitude = 0; // metres above sea level

private:
    float getCaloreSpecificoVapore(float t) const;
};

} // namespace properties
