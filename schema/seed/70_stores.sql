-- First-run entries of the inventory item lists (README, "Seeded first-run data"): the item form's
-- clearing sets each list to "N/A" (the unit list to "No(s)") and stops at a list without it.
INSERT INTO miscdesc (autoid, typ, descripton) VALUES
  (1, 'Language', 'N/A'), (2, 'Item Type', 'N/A'), (3, 'Brand', 'N/A'), (4, 'Unit', 'N/A'), (5, 'Unit', 'No(s)'),
  (6, 'Catagory', 'N/A'), (7, 'Sub Catagory', 'N/A'), (8, 'Size', 'N/A'), (9, 'Quality', 'N/A');

-- First-run rows the medicine voucher needs to sell from the hospital surgical store (README, "Seeded
-- first-run data"): one item type of each surgical store and one item of the hospital surgical store
-- with its sale rate.

INSERT INTO STR_itemtypes (SrNo, Hname, Hcode, STRType, EntryBy, HeadFor, Dsable) VALUES
  (1, 'TABLETS', 'TAB', 'Hospital - Surgical Store', 'Admin', NULL, 0),
  (2, 'SYRUPS', 'SYR', 'COLLEGE - SURGICAL STORE', 'Admin', NULL, 0);

INSERT INTO str_subitems (srno, MnSrNo, ItmCod, ItmDES, opStk, MinStk, PrcStk, StRType, Eby, ItmType, PurchaseRate,
                          SaleRate, PrPk, Unt, OpRate, AvgPrice, Dsable) VALUES
  (1, NULL, 'TAB-0001', 'PARACETAMOL 500MG', 0, 0, 0, 'Hospital - Surgical Store', 'Admin', 'TABLETS', 1, 2, 1,
   'TABLET', 0, 0, 0);
