-- First-run entries of the inventory item lists (README, "Seeded first-run data"): the item form's
-- clearing sets each list to "N/A" (the unit list to "No(s)") and stops at a list without it.
INSERT INTO miscdesc (SrNo, typ, descripton) VALUES
  (1, 'Language', 'N/A'), (2, 'Item Type', 'N/A'), (3, 'Brand', 'N/A'), (4, 'Unit', 'N/A'), (5, 'Unit', 'No(s)'),
  (6, 'Catagory', 'N/A'), (7, 'Sub Catagory', 'N/A'), (8, 'Size', 'N/A'), (9, 'Quality', 'N/A');
