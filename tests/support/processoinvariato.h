#pragma once

// Registers with GoogleTest a check that each test leaves the process as it
// found it: a test that ends in another working directory fails, naming it,
// and the directory is put back so that the tests after it run where they
// should (a later test may start programs that need it to exist).
void controllaProcessoInvariato();
