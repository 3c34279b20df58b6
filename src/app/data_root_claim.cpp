/*
 * Claims the data root for this program at start-up: a taken lock is handed back in the claim, and
 * a held one leads to a single question whose answer sets read-only or quit.
 */
#include "app/data_root_claim.h"

namespace orvanta {

std::string AlreadyOpenQuestion(const std::string& holder) {
  return "Orvanta bu veriler üzerinde zaten açık (" + holder +
         ").\n\nİki program aynı verilere yazarsa birinin yaptıkları kaybolur. Verileri salt "
         "okunur açmak için Tamam'a, çıkmak için İptal'e tıklayın. Salt okunur açıkken hiçbir "
         "değişiklik kaydedilmez.";
}

DataRootClaim ClaimDataRoot(SchoolData& data, UserInterface& ui) {
  DataRootLockAttempt attempt = TryLockDataRoot(data.paths.data_root);
  DataRootClaim claim;
  claim.lock = std::move(attempt.lock);
  if (claim.lock) return claim;
  if (ui.Confirm(AlreadyOpenQuestion(HolderText(attempt.holder)))) {
    data.read_only = true;
  } else {
    claim.quit = true;
  }
  return claim;
}

}  // namespace orvanta
