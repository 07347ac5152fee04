-- First-run entries of the inventory item lists (README, "Seeded first-run data"): the item form's
-- clearing sets each list to "N/A" (the unit list to "No(s)") and stops at a list without it.
INSERT INTO miscdesc (typ, descripton) VALUES
  ('Language', 'N/A'), ('Item Type', 'N/A'), ('Brand', 'N/A'), ('Unit', 'N/A'), ('Unit', 'No(s)'),
  ('Catagory', 'N/A'), ('Sub Catagory', 'N/A'), ('Size', 'N/A'), ('Quality', 'N/A');
