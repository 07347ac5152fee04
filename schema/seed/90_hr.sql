-- First-run leave types of the leave form (README, "Seeded first-run data"): the availed figures count
-- the approved requests of these three names. A site keeps its HR lists outside the program; its
-- adjustment types ('LeaveAdjType') are its own and are not seeded.

INSERT INTO HR_Misc (AutoID, Catag, Descrp, desType, Dsable) VALUES
  (0, '', 'Casual Leave', 'LeaveTypes', 0),
  (1, '', 'Sick', 'LeaveTypes', 0),
  (2, '', 'Earned', 'LeaveTypes', 0);
